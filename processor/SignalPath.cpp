/*
 * Builds one fixed graph of audio nodes and runs blocks through it. After the input gain and
 * meters the signal splits three ways: a delayed dry path, a wet path through separator and
 * limiter, and a detector path, blended with the sidechain, that the separator listens to. Dry and
 * wet meet again in the main mix, ahead of the output gain and meters. The parameter storage is
 * shared by the path and its nodes, and `prepare` has to set the rate before `process` can use it.
 */
#include "processor/SignalPath.h"

#include "dsp/effects/LatencyComp.h"
#include "dsp/filterbank/InverseTransform.h"
#include "dsp/graph/AudioGraph.h"
#include "dsp/meters/PeakMeter.h"
#include "dsp/meters/RmsMeter.h"
#include "processor/adapters/DetectorMixAdapter.h"
#include "processor/adapters/GainParameters.h"
#include "processor/adapters/LimiterParameters.h"
#include "processor/adapters/LinkAdapter.h"
#include "processor/adapters/ProcessorParametersForwardDefault.h"
#include "processor/adapters/TransientSeparateAdapter.h"
#include "processor/adapters/WetDryMixParameters.h"

using namespace vtn;
using std::make_shared;

namespace
{
// About 144.7 samples at 48 kHz. The separator and the latency compensation both take it, and must
// go on sharing one value.
constexpr float lookAheadSeconds = 0.0030136986f;
constexpr std::size_t filterBankSize = 2048;

constexpr AudioGraph::Options graphOptions { .bufferLength = 128,
                                             .parameterBlockLength = 1024,
                                             .propagateHostTime = false,
                                             .hasSidechain = true };

/** Feeds each node's output into the first input of the next. */
template <typename... Rest>
void chain (Node& first, Node& second, Rest&... rest)
{
    second.getInput().connect (first.getOutput());

    // `chain (a, b, c)` connects a to b, then calls `chain (b, c)`, which connects b to c and ends
    // the recursion.
    if constexpr (sizeof...(rest) > 0)
        chain (second, rest...);
}
} // namespace

// Owns the nodes and the graph that runs them. The order of the members matters: their
// initialisers read `storage`, so it stands first, and all of them exist by the time the
// constructor's body connects them.
struct SignalPath::Nodes
{
    explicit Nodes (std::shared_ptr<const PellucidorParamStorage> parameters)
        : storage (std::move (parameters))
    {
        connectGraph();
    }

    void connectGraph()
    {
        // The dry signal, from end to end.
        chain (graph.getMainInputNode(), inputGain, inputPeak, inputRms, latencyCompensation,
               mainMix, outputGain, outputPeak, outputRms, graph.getOutputNode());

        // The wet signal.
        chain (inputRms, separator, limiter);
        // The dry chain has already taken input 0 of the mix. Swapping the two would turn the
        // wet/dry control round.
        mainMix.getInput (1).connect (limiter.getOutput());

        // What the separator listens to.
        chain (inputRms, detectorMix, link);
        // Input 0 carries the main signal after its gain, input 1 the sidechain bus.
        detectorMix.getInput (1).connect (graph.getSidechainInputNode().getOutput());
        // Input 0 is the sound to be processed; this one is the signal that steers the processing.
        separator.getInput (1).connect (link.getOutput());
    }

    std::shared_ptr<const PellucidorParamStorage> storage;

    Gain::Effect inputGain { "Input Gain", make_shared<InputGainParameters> (*storage) };
    Gain::Effect outputGain { "Output Gain", make_shared<OutputGainParameters> (*storage) };

    // The filter banks are not connected, so they are never prepared and cost nothing.
    std::shared_ptr<FilterBank::ProcessorParametersForward> forwardParameters =
        make_shared<FilterBank::ProcessorParametersForwardDefault>();
    FilterBank::ForwardTransform forwardBank { "FBFwd", forwardParameters, filterBankSize };
    FilterBank::ForwardTransform sidechainBank { "FBSc", forwardParameters, filterBankSize };
    FilterBank::InverseTransform inverseBank {
        "FBInv", make_shared<FilterBank::ProcessorParametersInverseDefault>()
    };

    Mix::Effect detectorMix { "DetectorMix", make_shared<DetectorMixAdapter> (
                                                 make_shared<DetectorMixParameters> (storage)) };

    ChannelMixer::Effect link { "LinkMixer",
                                make_shared<LinkAdapter> (make_shared<LinkParameters> (storage)) };

    // Its look-ahead is the delay that the whole path reports, and its meters hold the histories
    // that `getSeparatorHistory` returns.
    TransientSeparate::Effect separator { "TransientSeparate",
                                          make_shared<TransientSeparateAdapter> (
                                              make_shared<TransientSeparateParameters> (storage)),
                                          lookAheadSeconds };

    SlowDrive::Effect limiter { "SD", make_shared<LimiterParameters> (*storage) };

    // Holds the dry signal back for as long as the separator looks ahead. Without it, the main mix
    // would blend two copies about 3 ms apart, and they would cancel at some frequencies.
    LatencyComp::Effect latencyCompensation {
        "Latency Compensation", make_shared<LatencyComp::ProcessorParametersDefault>(),
        lookAheadSeconds
    };

    Mix::Effect mainMix { "Main Mix", make_shared<WetDryMixParameters> (*storage) };

    PeakMeter::Meter inputPeak { {}, {}, make_shared<PeakMeter::ProcessorParametersDefault>() };
    RmsMeter::Meter inputRms { {}, {}, make_shared<RmsMeter::ProcessorParametersDefault>() };
    PeakMeter::Meter outputPeak { {}, {}, make_shared<PeakMeter::ProcessorParametersDefault>() };
    RmsMeter::Meter outputRms { {}, {}, make_shared<RmsMeter::ProcessorParametersDefault>() };

    // Last, so that its timer has stopped before any node goes.
    AudioGraph graph { graphOptions };
};

SignalPath::SignalPath (VerdantineParameterBool& masterSwitch)
    : storage (make_shared<PellucidorParamStorage> (masterSwitch)),
      nodes (std::make_unique<Nodes> (storage))
{
}

// Defined here because `unique_ptr` can only delete `Nodes` where that type is complete.
SignalPath::~SignalPath() = default;

void SignalPath::addParameters (ParameterList& list)
{
    storage->addParameters (list);
}

// A rate of 44100.7 becomes 44100, 0.5 becomes 1, and zero or less gives 0. The graph is prepared
// on every call, but released beforehand only if the rate or the channel count has changed.
void SignalPath::prepare (double sampleRate, int numMainChannels)
{
    // The graph processes at whole rates. Preparing for the same keeps wet and dry aligned.
    const auto rate = sampleRate > 0.0 ? std::max (1, static_cast<int> (sampleRate)) : 0;

    // Prepared nodes would keep their old rate, and the meters their old way of combining.
    if (rate != preparedRate || numMainChannels != preparedChannels)
        releaseResources();

    // `process` passes this same rate to the graph with every block.
    preparedRate = rate;
    preparedChannels = numMainChannels;

    // Belongs between the release and the graph's preparation, since a prepared meter keeps its
    // way of combining. Only the output meters are switched; the input meters stay as they were
    // built.
    nodes->outputPeak.channelCombine = nodes->outputRms.channelCombine =
        numMainChannels == 1 ? applyMonoSumToBoth : applyIdentity;

    const auto graphRate = static_cast<float> (rate);
    nodes->graph.prepare ({ graphRate }, graphRate);
    // Asking the separator is enough for both paths, as the dry one is delayed by the same
    // look-ahead.
    latencySamples = nodes->separator.getLatencySamples (graphRate);
}

void SignalPath::releaseResources()
{
    // The remembered rate and channel count stay. That does no harm to a later `prepare` with the
    // same values, which prepares the graph in any case.
    nodes->graph.releaseResources();
}

void SignalPath::process (juce::AudioBuffer<float>& main,
                          const juce::AudioBuffer<float>& sidechain,
                          const juce::AudioPlayHead::PositionInfo* position,
                          bool isRenderingOffline)
{
    // Lasts until the end of this call, then restores the thread's earlier floating-point mode.
    const juce::ScopedNoDenormals noDenormals;

    const auto numMainChannels = static_cast<std::size_t> (main.getNumChannels());
    const auto numSidechainChannels = static_cast<std::size_t> (sidechain.getNumChannels());
    // An empty sidechain has no samples either, so its length counts only when it has channels.
    jassert (numSidechainChannels == 0 || sidechain.getNumSamples() >= main.getNumSamples());

    // Input and output point at the same memory, so the graph's result replaces what it read.
    nodes->graph.process (
        { .sampleRate = preparedRate,
          .numSamples = static_cast<std::size_t> (main.getNumSamples()),
          .input = { main.getArrayOfReadPointers(), numMainChannels },
          .sidechain = { sidechain.getArrayOfReadPointers(), numSidechainChannels },
          .output = { main.getArrayOfWritePointers(), numMainChannels },
          .position = position,
          .dispatchUiNow = isRenderingOffline,
          .reset = ! wasActive });

    // Read after the graph has run, for use by the next block. With the switch on, off, on, on
    // from the start, the first and third blocks reset: the first because `wasActive` begins as
    // false, the third because the second ran with the switch off.
    wasActive = storage->masterSwitch->isOn();
}

// Measures after the input gain and before the split. Preparing reuses the nodes, so the reference
// outlasts a change of rate.
const AudioMeter& SignalPath::getInputPeakMeter() const noexcept
{
    return nodes->inputPeak;
}

const AudioMeter& SignalPath::getInputRmsMeter() const noexcept
{
    return nodes->inputRms;
}

// Measures after the main mix and the output gain, so it shows what leaves the path.
const AudioMeter& SignalPath::getOutputPeakMeter() const noexcept
{
    return nodes->outputPeak;
}

const AudioMeter& SignalPath::getOutputRmsMeter() const noexcept
{
    return nodes->outputRms;
}

const DisplayChannelDB* SignalPath::getSeparatorHistory (int channel) const noexcept
{
    // The index is not checked, so the caller has to keep `channel` in range.
    return &nodes->separator.getMeters().histories[static_cast<std::size_t> (channel)];
}

ParameterPage SignalPath::createMixPage (VerdantineContext& context)
{
    return nodes->mainMix.createParameterPage (context);
}
