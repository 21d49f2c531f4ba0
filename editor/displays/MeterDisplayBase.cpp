/*
 * Keeps the list of level histories that a meter shows and reduces what is new in each to one dB
 * value. The caller holds a reader index per history; takeLook() turns it into the unread entries
 * plus the one just before them, and the three summing functions fold these into a minimum,
 * maximum or mean. The histories are borrowed pointers, so each must stay alive while it is
 * listed.
 */
#include "editor/displays/MeterDisplayBase.h"

#include "dsp/meters/DisplayChannelDB.h"

namespace
{
/** One look at a history. Only a history without entries gives an empty `previous`. */
struct Look
{
    std::span<const DisplayChannelDB::Entry> previous, fresh;
};

// The mask wraps the indices, so the ring's size must be a power of two. In a ring of 8 with the
// reader at 6 and the writer at 2, the first look yields entries 6 and 7 and leaves the reader at
// 0; the next yields 0 and 1 and leaves it at 2.
Look takeLook (const DisplayChannelDB& channel, int& readerIndex)
{
    const auto ring = channel.getRing();

    if (ring.empty())
        return {};

    const auto mask = ring.size() - 1;
    const auto first = static_cast<std::size_t> (readerIndex) & mask;
    const auto writeIndex = static_cast<std::size_t> (channel.getWriteIndex());
    const auto end = first > writeIndex ? ring.size() : writeIndex;

    readerIndex = static_cast<int> (end & mask);
    return { ring.subspan ((first + mask) & mask, 1), ring.subspan (first, end - first) };
}
} // namespace

int MeterDisplayBase::addChannel (const DisplayChannelDB* channel)
{
    if (channel == nullptr)
        return notAdded;

    channels.push_back (channel);
    return getNumChannels() - 1;
}

bool MeterDisplayBase::removeChannel (int index)
{
    if (! juce::isPositiveAndBelow (index, getNumChannels()))
        return false;

    // Later channels move down by one, so indices returned for them earlier no longer fit.
    channels.erase (channels.begin() + index);
    return true;
}

void MeterDisplayBase::setChannel (int index, const DisplayChannelDB* channel)
{
    if (channel != nullptr && juce::isPositiveAndBelow (index, getNumChannels()))
        channels[static_cast<std::size_t> (index)] = channel;
}

void MeterDisplayBase::clearChannels()
{
    channels.clear();
}

void MeterDisplayBase::setRange (float minimum, float maximum)
{
    range = { minimum, maximum };
}

float MeterDisplayBase::minOfNewEntries (const DisplayChannelDB& channel, int& readerIndex)
{
    const auto [previous, fresh] = takeLook (channel, readerIndex);
    auto lowest = previous.empty() ? DisplayChannelDB::floorDb : previous.front().lower();

    for (const auto& entry : fresh)
        lowest = std::min (lowest, entry.lower());

    return lowest;
}

float MeterDisplayBase::maxOfNewEntries (const DisplayChannelDB& channel, int& readerIndex)
{
    const auto [previous, fresh] = takeLook (channel, readerIndex);
    auto highest = previous.empty() ? DisplayChannelDB::floorDb : previous.front().upper();

    for (const auto& entry : fresh)
        highest = std::max (highest, entry.upper());

    return highest;
}

float MeterDisplayBase::meanOfNewEntries (const DisplayChannelDB& channel, int& readerIndex)
{
    const auto [previous, fresh] = takeLook (channel, readerIndex);
    const auto entries = fresh.size() > 1 ? fresh : previous;

    if (entries.empty())
        return DisplayChannelDB::floorDb;

    auto sum = 0.0f;

    for (const auto& entry : entries)
        sum += entry.lower() + entry.upper();

    // Each entry adds two values: -20 and -10, then -40 and -30, sum to -100, and over 4 that
    // gives -25.
    return sum / static_cast<float> (2 * entries.size());
}

bool MeterDisplayBase::isVisibleInWindow() const noexcept
{
    // One hidden parent is enough to end the walk before it reaches the desktop.
    for (const Component* part = this; part != nullptr && part->isVisible();
         part = part->getParentComponent())
        if (part->isOnDesktop())
            return true;

    return false;
}
