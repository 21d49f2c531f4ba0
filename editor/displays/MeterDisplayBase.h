#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class DisplayChannelDB;

/** A display of level histories, which it does not own. Message thread only. */
class MeterDisplayBase : public juce::Component
{
public:
    static constexpr int notAdded = -1;

    /** Returns the channel's index, or notAdded for null. */
    virtual int addChannel (const DisplayChannelDB*);

    /** Returns false when there is no such channel. */
    virtual bool removeChannel (int index);

    /** Does nothing when there is no such channel, or for null. */
    virtual void setChannel (int index, const DisplayChannelDB*);

    virtual void clearChannels();
    virtual void setRange (float minimum, float maximum);

    [[nodiscard]] juce::Range<float> getRange() const noexcept { return range; }
    [[nodiscard]] int getNumChannels() const noexcept { return static_cast<int> (channels.size()); }

    /** Each of these sums up, in dB, what a history has received since the look that left the
        reader index where it is, and moves the index on. With nothing new they repeat the last
        entry that was seen. A look stops at the end of the ring, and the next one continues.
    */
    [[nodiscard]] static float minOfNewEntries (const DisplayChannelDB&, int& readerIndex);
    [[nodiscard]] static float maxOfNewEntries (const DisplayChannelDB&, int& readerIndex);
    [[nodiscard]] static float meanOfNewEntries (const DisplayChannelDB&, int& readerIndex);

protected:
    [[nodiscard]] const DisplayChannelDB& getChannel (std::size_t index) const
    {
        return *channels[index];
    }

    /** Like isShowing(), which on Linux waits for the X server and is too slow for every tick. */
    [[nodiscard]] bool isVisibleInWindow() const noexcept;

private:
    std::vector<const DisplayChannelDB*> channels;
    juce::Range<float> range { 0.0f, 1.0f };
};
