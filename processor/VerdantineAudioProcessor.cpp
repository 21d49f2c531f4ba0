#include "processor/VerdantineAudioProcessor.h"

#include "presets/library/HeardValues.h"
#include "presets/library/VerdantinePresetManager.h"
#include "presets/update/VerdantineVersionChecker.h"
#include "processor/midi/MidiMappingManager.h"

#include <cstdlib>
#include <ctime>

namespace
{
constexpr int undoUnits = 30000;
constexpr int undoTransactions = 30;
constexpr int pollsPerSecond = 30;
constexpr auto settingsFileName = ".properties";
constexpr auto userGuideName = "User Guide.pdf";

std::unique_ptr<VerdantinePresetManager>
createStandardPresetManager (PresetOwner& owner, const Environment& environment)
{
    return std::make_unique<VerdantinePresetManager> (
        owner, environment, std::make_unique<Preset::IdValidator> (product::pluginCode),
        std::make_unique<Preset::IdValidator> (product::pluginCode),
        std::make_unique<Preset::XxHasher>());
}

float drawNormalisedValue()
{
    constexpr int numSteps = 10000;
    constexpr float step = 0.0001f;
    return static_cast<float> (std::rand() % numSteps) * step;
}
} // namespace

VerdantineAudioProcessor::VerdantineAudioProcessor (juce::String nameOfProduct,
                                                    const BusesProperties& buses,
                                                    bool createActive,
                                                    Environment environmentToUse,
                                                    const PresetManagerFactory& createPresetManager)
    : ManagedOpenGLProcessor (buses),
      productName (std::move (nameOfProduct)),
      environment (std::move (environmentToUse)),
      settings (SettingsParameters::create (createActive, uncollectedSettings)),
      undoManager (undoUnits, undoTransactions),
      settingsFile (environment.getProductFolder (productName).getChildFile (settingsFileName)),
      presetManager (createPresetManager ? createPresetManager (*this)
                                         : createStandardPresetManager (*this, environment)),
      versionChecker (std::make_unique<VerdantineVersionChecker> (wrapperType, environment))
{
    presetManager->initialise();
    addListener (this);
    std::srand (static_cast<unsigned> (std::time (nullptr)));
    startTimerHz (pollsPerSecond);
    versionChecker->startThread();
}

VerdantineAudioProcessor::~VerdantineAudioProcessor()
{
    stopTimer();
    cancelPendingUpdate();
    removeListener (this);
    removeAllActionListeners();
}

void VerdantineAudioProcessor::collectParameters (ParameterList& layout)
{
    for (auto& parameter : std::exchange (uncollectedSettings, {}))
        layout.push_back (std::move (parameter));
}

void VerdantineAudioProcessor::enableMidiMapping()
{
    midiMappingManager = std::make_unique<MidiMappingManager> (*this);
}

void VerdantineAudioProcessor::addExtraParameter (VerdantineParameterFloat& parameter)
{
    extraParameters.add (&parameter);
}

void VerdantineAudioProcessor::addParameterIndex (const juce::AudioProcessorParameter& parameter)
{
    parameterIndices.add (parameter.getParameterIndex());
}

bool VerdantineAudioProcessor::hasParameterIndex (int index) const
{
    return parameterIndices.contains (index);
}

bool VerdantineAudioProcessor::shouldUseOpenGL() const
{
    return settings.useOpenGL->isOn();
}

bool VerdantineAudioProcessor::isSettingParameter (const juce::String& identifier) const
{
    return SettingsParameters::isSetting (identifier);
}

juce::File VerdantineAudioProcessor::getCompanyFolder() const
{
    return environment.getCompanyFolder();
}

juce::File VerdantineAudioProcessor::getUserGuideFile() const
{
    const auto folder = environment.getProductFolder (productName);
    auto guide = folder.getChildFile (productName + " " + userGuideName);

    if (guide.existsAsFile())
        return guide;

    const auto others =
        folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + userGuideName);
    return others.isEmpty() ? guide : others.getFirst();
}

void VerdantineAudioProcessor::randomiseParameters()
{
    presetManager->markRandomised();

    for (auto* each : getParameters())
    {
        auto* parameter = dynamic_cast<VerdantineParameter*> (each);

        if (parameter != nullptr && ! isSettingParameter (parameter->paramID))
            parameter->setValueWithGesture (isExcludedFromRandomise (parameter->paramID)
                                                ? parameter->getDefaultValue()
                                                : drawNormalisedValue());
    }

    requestUndoHistoryClear();
    announceNewValuesToHost();
}

void VerdantineAudioProcessor::announceNewValuesToHost()
{
    updateHostDisplay (AudioProcessor::ChangeDetails()
                           .withLatencyChanged (true)
                           .withParameterInfoChanged (true)
                           .withProgramChanged (true));
}

// Sending a message locks and allocates, which the audio thread must not.
void VerdantineAudioProcessor::audioProcessorParameterChanged (juce::AudioProcessor*,
                                                               int index,
                                                               float)
{
    if (index == settings.colourScheme->getParameterIndex())
        colourSchemeHasChanged.store (true);
    else if (index == settings.uiScale->getParameterIndex())
        uiScaleHasChanged.store (true);
}

void VerdantineAudioProcessor::timerCallback()
{
    clearUndoHistoryIfRequested();
    forgetEchoesOfRestoredValues();

    if (colourSchemeHasChanged.exchange (false))
        sendActionMessage (processorMessages::colourSchemeChanged);

    if (uiScaleHasChanged.exchange (false))
        sendActionMessage (processorMessages::uiScaleChanged);
}

void VerdantineAudioProcessor::handleAsyncUpdate()
{
    sendActionMessage (processorMessages::stateRestored);
}

// The parameter tree writes to the history on the message thread, under no lock that we could
// share. So only that thread clears it; until it has, the history counts as empty.
void VerdantineAudioProcessor::requestUndoHistoryClear()
{
    undoHistoryIsStale.store (true);

    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    // Written later, the restored values would join the user's next changes in one undo, and so
    // take the sound back to before the restore. The timer, which clears the history after a
    // restore on another thread, does not write the tree out: doing so while a host restores
    // without pause kept the message thread from ever catching up.
    writePendingValuesToHistory();
    clearUndoHistoryIfRequested();
}

void VerdantineAudioProcessor::clearUndoHistoryIfRequested()
{
    if (undoManager.isPerformingUndoRedo() || ! undoHistoryIsStale.exchange (false))
        return;

    restoredValues.clear();

    for (const auto* parameter : getParameters())
        restoredValues.push_back (parameter->getValue());

    undoReturnsToRestoredValues = true;
    undoManager.clearUndoHistory();
}

// A host may send back every value as it kept it once it has restored the state, a float step or
// two from the restored one. The parameter tree records that as a change, which would light undo
// for nothing that anyone could hear.
void VerdantineAudioProcessor::forgetEchoesOfRestoredValues()
{
    if (! undoHistoryIsStale.load() && ! undoManager.isPerformingUndoRedo() && undoManager.canUndo()
        && holdsOnlyEchoesOfRestoredValues())
        undoManager.clearUndoHistory();
}

bool VerdantineAudioProcessor::holdsOnlyEchoesOfRestoredValues() const
{
    const auto& parameters = getParameters();

    if (! undoReturnsToRestoredValues
        || static_cast<int> (restoredValues.size()) != parameters.size())
        return false;

    for (size_t index = 0; index < restoredValues.size(); ++index)
        if (HeardValues::differ (parameters[static_cast<int> (index)]->getValue(),
                                 restoredValues[index]))
            return false;

    return true;
}

bool VerdantineAudioProcessor::canUndo() const
{
    return ! undoHistoryIsStale.load() && undoManager.canUndo()
           && ! holdsOnlyEchoesOfRestoredValues();
}

bool VerdantineAudioProcessor::canRedo() const
{
    return ! undoHistoryIsStale.load() && undoManager.canRedo();
}

bool VerdantineAudioProcessor::undo()
{
    const juce::ScopedLock lock (stateLock);

    if (! canUndo() || ! undoManager.undo())
        return false;

    // Having undone everything, the history is back where it was cleared.
    undoReturnsToRestoredValues = ! undoManager.canUndo();
    return true;
}

bool VerdantineAudioProcessor::redo()
{
    const juce::ScopedLock lock (stateLock);

    if (! canRedo() || ! undoManager.redo())
        return false;

    // An undo after this takes back only what the redo brought.
    undoReturnsToRestoredValues = false;
    return true;
}
