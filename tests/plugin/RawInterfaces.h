/*
 * Reaches the plug-in's own interfaces from a framework instance and gives tests streams to pass a
 * VST3's state through. find() sends a visitor into the instance, which fills in the pointer for
 * the instance's format and leaves the other null. The two streams share their identity and
 * reference counting through StreamOnStack: one reads from a block that the caller owns, the other
 * gathers what is written into a block of its own.
 */
#pragma once

// The interfaces of a loaded VST2 or VST3 beneath the framework's host, for tests that call the
// plug-in as a host of their own making would.

#include <juce_audio_processors/juce_audio_processors.h>

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst2.x/aeffect.h>

#include <algorithm>
#include <cstring>

namespace rawInterfaces
{
/** The plug-in's side of an instance, as each format's own host sees it. */
struct Found final : juce::ExtensionsVisitor
{
    void visitVSTClient (const VSTClient& client) override { effect = client.getAEffectPtr(); }
    void visitVST3Client (const VST3Client& client) override
    {
        component = client.getIComponentPtr();
    }

    // Both pointers are borrowed: no reference is added here, so they are good only while the
    // instance lives.
    AEffect* effect = nullptr;
    Steinberg::Vst::IComponent* component = nullptr;
};

inline Found find (juce::AudioPluginInstance& instance)
{
    Found found;
    instance.getExtensions (found);
    return found;
}

// The instance must be a VST2, since for any other format the pointer stays null and there is
// nothing to refer to.
inline AEffect& effectOf (juce::AudioPluginInstance& instance)
{
    auto* effect = find (instance).effect;
    jassert (effect != nullptr);
    return *effect;
}

/** A host's stream of bytes that lives on the caller's stack: counting references does nothing. */
class StreamOnStack : public Steinberg::IBStream
{
public:
    virtual ~StreamOnStack() = default;

    // Any other interface is refused with a null object, so a plug-in that asks for a stream with
    // a known size finds none and must read until the bytes run out.
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId,
                                                  void** object) override
    {
        using Steinberg::FUnknownPrivate::iidEqual;
        const auto isThis = iidEqual (interfaceId, Steinberg::IBStream_iid)
                            || iidEqual (interfaceId, Steinberg::FUnknown_iid);
        *object = isThis ? this : nullptr;
        return isThis ? Steinberg::kResultOk : Steinberg::kNoInterface;
    }

    // A constant 1 never tells the plug-in that the last reference has gone; the stream ends with
    // the caller's scope.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }
};

/** A host's stream of bytes to read from, with no size to tell, as some hosts give. */
class ReadStream final : public StreamOnStack
{
public:
    explicit ReadStream (const juce::MemoryBlock& bytesToRead) : bytes (bytesToRead) {}
    virtual ~ReadStream() = default;

    Steinberg::tresult PLUGIN_API read (void* buffer,
                                        Steinberg::int32 count,
                                        Steinberg::int32* done) override
    {
        // Gives what is left when less than `count` remains: with 10 bytes and the position at 8,
        // a read of 4 copies 2 and moves to 10. The next read gives 0 bytes and still succeeds, so
        // the end shows only in `done`. A negative count reads nothing.
        const auto length =
            std::min (static_cast<size_t> (std::max (count, 0)), bytes.getSize() - position);
        std::memcpy (buffer, static_cast<const char*> (bytes.getData()) + position, length);
        position += length;

        if (done != nullptr)
            *done = static_cast<Steinberg::int32> (length);

        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API write (void*, Steinberg::int32, Steinberg::int32*) override
    {
        return Steinberg::kNotImplemented;
    }

    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 offset,
                                        Steinberg::int32 mode,
                                        Steinberg::int64* result) override
    {
        const auto base = mode == kIBSeekCur   ? static_cast<Steinberg::int64> (position)
                          : mode == kIBSeekEnd ? static_cast<Steinberg::int64> (bytes.getSize())
                                               : 0;
        // Clamped to the block, so that the subtraction in read cannot wrap round. With 10 bytes,
        // -3 from the end goes to 7, and 20 from the start stops at 10.
        position = static_cast<size_t> (std::clamp<Steinberg::int64> (
            base + offset, 0, static_cast<Steinberg::int64> (bytes.getSize())));

        if (result != nullptr)
            *result = static_cast<Steinberg::int64> (position);

        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* result) override
    {
        *result = static_cast<Steinberg::int64> (position);
        return Steinberg::kResultTrue;
    }

private:
    // Not a copy: the block must outlive the stream and keep its size while it is read.
    const juce::MemoryBlock& bytes;
    size_t position = 0;
};

/** A host's stream of bytes to write to, from the start. */
class WriteStream final : public StreamOnStack
{
public:
    virtual ~WriteStream() = default;

    [[nodiscard]] const juce::MemoryBlock& getBytes() const noexcept { return bytes; }

    Steinberg::tresult PLUGIN_API read (void*, Steinberg::int32, Steinberg::int32*) override
    {
        return Steinberg::kNotImplemented;
    }

    Steinberg::tresult PLUGIN_API write (void* buffer,
                                         Steinberg::int32 count,
                                         Steinberg::int32* done) override
    {
        // A negative count would become a huge size in the cast, so it is raised to 0 first.
        const auto length = static_cast<size_t> (std::max (count, 0));
        bytes.append (buffer, length);

        if (done != nullptr)
            *done = static_cast<Steinberg::int32> (length);

        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API seek (Steinberg::int64,
                                        Steinberg::int32,
                                        Steinberg::int64*) override
    {
        // Bytes are only ever appended, so the position that tell gives is the size so far.
        return Steinberg::kNotImplemented;
    }

    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* result) override
    {
        *result = static_cast<Steinberg::int64> (bytes.getSize());
        return Steinberg::kResultTrue;
    }

private:
    juce::MemoryBlock bytes;
};
} // namespace rawInterfaces
