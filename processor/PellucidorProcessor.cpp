/*
 * Joins the host's calls to the signal path, the bypass delay and the parameter tree. Preparing
 * settles the latency, which goes both to the host and to the bypass delay, so that the two agree.
 * From then on a block is either remembered and processed, or only delayed. During a restore, an
 * old sidechain value waits in `sidechainSelect` until the other values are in place.
 */
#include "processor/PellucidorProcessor.h"

#include "presets/library/VerdantinePresetManager.h"
#include "processor/SignalPath.h"
#include "processor/midi/MidiMappingManager.h"

namespace
{
constexpr double tailSeconds = 10800.0;
constexpr int mainBus = 0;
constexpr int sidechainBus = 1;

/** What earlier versions called the "sidechain" switch in their states. */
constexpr auto olderSidechainIdentifier = "scselect";
} // namespace

// The order of initialisation matters: the base class creates the "active" switch that
// `signalPath` takes, and `parameterTree` calls `createParameterLayout`, which needs `signalPath`.
PellucidorProcessor::PellucidorProcessor (const Environment& environmentToUse)
    : VerdantineAudioProcessor (product::name,
                                BusesProperties()
                                    .withInput ("Input", juce::AudioChannelSet::stereo())
                                    .withOutput ("Output", juce::AudioChannelSet::stereo())
                                    .withInput ("Sidechain", juce::AudioChannelSet::stereo()),
                                true,
                                environmentToUse),
      signalPath (std::make_unique<SignalPath> (*getSettings().active)),
      parameterTree (*this, &getUndoManager(), "PARAMETERS", createParameterLayout())
{
    getPresetManager().loadDefaultPreset();
}

PellucidorProcessor::~PellucidorProcessor() = default;

juce::AudioProcessorValueTreeState::ParameterLayout PellucidorProcessor::createParameterLayout()
{
    // Works once only, as `collectParameters` leaves the base class's list of settings empty.
    ParameterList parameters;
    collectParameters (parameters);
    signalPath->addParameters (parameters);
    return { parameters.begin(), parameters.end() };
}

const juce::String PellucidorProcessor::getName() const
{
    return product::name;
}

double PellucidorProcessor::getTailLengthSeconds() const
{
    return tailSeconds;
}

bool PellucidorProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto input = layout.getMainInputChannelSet();
    const auto sidechain = layout.getChannelSet (true, sidechainBus);

    if (input != layout.getMainOutputChannelSet())
        return false;

    // A disabled sidechain equals neither set, so a layout without one is refused.
    return (input == mono && sidechain == mono)
           || (input == stereo && (sidechain == mono || sidechain == stereo));
}

void PellucidorProcessor::prepareToPlay (double sampleRate, int /*maximumBlockSize*/)
{
    // Has to come first, because the latency is worked out here.
    signalPath->prepare (sampleRate, getMainBusNumInputChannels());

    const auto latency = signalPath->getLatencySamples();
    setLatencySamples (latency);
    bypassDelay.prepare (getTotalNumOutputChannels(), latency);
}

void PellucidorProcessor::releaseResources()
{
    signalPath->releaseResources();
}

void PellucidorProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    if (auto* midiMapping = getMidiMappingManager())
        midiMapping->processMidi (midi);

    juce::AudioPlayHead::PositionInfo position;

    if (const auto* hostPlayHead = getPlayHead())
        position = hostPlayHead->getPosition().orFallback (position);

    // The held input runs through first, without sidechain or position, and its output is dropped.
    // Take it before `remember`, which puts the current block into the same delay.
    if (auto* backlog = bypassDelay.takeBacklog())
        signalPath->process (*backlog, {});

    auto main = getBusBuffer (buffer, true, mainBus);
    // Must precede `process`, which overwrites `main` with the processed sound.
    bypassDelay.remember (main);
    signalPath->process (main, getBusBuffer (buffer, true, sidechainBus), &position,
                         isNonRealtime());
}

void PellucidorProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // Main input and output share the buffer's first channels, so this delays the input in place.
    auto output = getBusBuffer (buffer, false, mainBus);
    bypassDelay.delay (output);
}

void PellucidorProcessor::setProcessorState (juce::var state, bool keepSettings, bool legacy)
{
    const juce::ScopedLock lock (getStateLock());

    // Otherwise a value left from an earlier restore would be applied to a state that has none.
    sidechainSelect.reset();
    VerdantineAudioProcessor::setProcessorState (std::move (state), keepSettings, legacy);
}

// Before the undo history is cleared, so that undo cannot take the restored value away again.
void PellucidorProcessor::stateRestored()
{
    if (sidechainSelect.has_value())
        signalPath->getStorage().sidechain->setValueWithGesture (
            *sidechainSelect < VerdantineParameterBool::onThreshold ? 0.0f : 1.0f);
}

void PellucidorProcessor::writePendingValuesToHistory()
{
    // Copying the state is the tree's one public way to write its values out at once.
    std::ignore = parameterTree.copyState();
}

juce::StringArray PellucidorProcessor::getOlderStateKeys() const
{
    auto names = VerdantineAudioProcessor::getOlderStateKeys();
    names.add (olderSidechainIdentifier);
    return names;
}

bool PellucidorProcessor::handleStateProperty (const juce::String& name, float value)
{
    if (name != olderSidechainIdentifier)
        return false;

    // Only kept for `stateRestored`, since the state's own values are applied after this and could
    // overwrite it.
    sidechainSelect = value;
    return true;
}
