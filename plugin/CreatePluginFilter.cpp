#include "processor/PellucidorProcessor.h"

#include <optional>

namespace
{
#if JUCE_LINUX
/** Keeps the message thread waiting while it is held. */
class MessageThreadPause
{
protected:
    MessageThreadPause() { pause(); }

    void pause()
    {
        const auto* messages = juce::MessageManager::getInstanceWithoutCreating();

        // A loop that has ended would never grant the lock, and delivers nothing any more.
        if (messages != nullptr && ! messages->hasStopMessageBeenSent())
            lock.emplace();
    }

    void resume() { lock.reset(); }

private:
    std::optional<juce::MessageManagerLock> lock;
};

/** On Linux the framework runs a message thread of its own, while a VST3 is created and deleted on
    the host's. No timer or message may reach a processor that is only half there.
*/
class HostedProcessor final : private MessageThreadPause, public PellucidorProcessor
{
public:
    HostedProcessor() { resume(); }
    ~HostedProcessor() override { pause(); }
};
#else
using HostedProcessor = PellucidorProcessor;
#endif
} // namespace

/** Where every format's wrapper gets an instance, which it then owns. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return std::make_unique<HostedProcessor>().release();
}
