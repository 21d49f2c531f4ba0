/*
 * Loads a plug-in and hides from its callers how the two formats differ. Everything about
 * parameter values goes through the saved state: getChunk() fetches the bytes, getSavedState()
 * parses them, and setPlainValue() changes one number and hands the whole state back through
 * setChunk(). Identifiers come from that state too, and their positions lead to the framework's
 * parameter objects, which supply only texts, units and choices. prepare() has to come before
 * process(), since it settles the layout and block size.
 */
#include "tools/host/HostedPlugin.h"

#include "support/Json.h"
#include "support/StateKeys.h"
#include "tools/host/HostError.h"
#include "tools/host/ParameterList.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <charconv>
#include <optional>

namespace
{
// The framework's VST3 host wraps a plug-in's bytes in XML, under these tags.
constexpr const char* vst3StateTag = "VST3PluginState";
constexpr const char* vst3ComponentTag = "IComponent";

/** The framework's VST2 host reports every instance that it creates, in any build. */
struct SilentLog final : juce::Logger
{
    SilentLog() { setCurrentLogger (this); }
    // The framework keeps a bare pointer to the current logger, so it must be cleared before this
    // object goes.
    ~SilentLog() override { setCurrentLogger (nullptr); }

    void logMessage (const juce::String&) override {}
};

std::unique_ptr<juce::AudioPluginInstance> load (const juce::File& file)
{
    // Static, so that one logger is installed at the first load and stays until the program ends,
    // after the instances that might still report something.
    static SilentLog silentLog;

    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();

    for (auto* format : formats.getFormats())
    {
        juce::OwnedArray<juce::PluginDescription> descriptions;
        format->findAllTypesForFile (descriptions, file.getFullPathName());

        if (descriptions.isEmpty())
            continue;

        // Only the default rate and block size are needed to create the instance; prepare()
        // replaces them with the real ones.
        const HostedPlugin::Setup setup;
        juce::String error;

        if (auto instance = formats.createPluginInstance (*descriptions.getFirst(),
                                                          setup.sampleRate, setup.blockSize, error))
            return instance;

        // The first format that recognises the file decides. If it cannot create the plug-in, its
        // own error is reported rather than the general one below.
        throw HostError ("Cannot load " + file.getFullPathName() + ": " + error);
    }

    throw HostError (file.getFullPathName() + " is not a VST3 or VST2 plug-in");
}

/** The framework's VST3 host leaves its context with the module's factory. A notice from the
    plug-in that is still queued there would be delivered to the deleted instance. */
void withdrawVst3HostContext (const juce::File& bundle)
{
    // In a bundle the binary bears the bundle's name with another extension. A VST3 that is a
    // single file has no children, so the list is empty and the file itself is opened.
    const auto binaries = bundle.findChildFiles (juce::File::findFiles, true,
                                                 bundle.getFileNameWithoutExtension() + ".*");
    juce::DynamicLibrary module ((binaries.isEmpty() ? bundle : binaries[0]).getFullPathName());

    if (auto* getFactory =
            reinterpret_cast<GetFactoryProc> (module.getFunction ("GetPluginFactory")))
    {
        auto* factory = static_cast<Steinberg::IPluginFactory3*> (getFactory());
        factory->setHostContext (nullptr);
        // GetPluginFactory hands out a reference of its own, which has to be given back.
        factory->release();
    }
}

// Turns the user's text into the number that the state holds, or into nothing if it cannot be
// read. It does not check the range; setParameter() does that by reading the value back.
std::optional<double> readValue (const juce::AudioProcessorParameter& parameter,
                                 const juce::String& text)
{
    // A choice is stored as its position: of "Low, Mid, High", the text "mid" gives 1. Names are
    // tried first, so a choice that looks like a number is still taken as a name.
    if (const auto choice = parameter.getAllValueStrings().indexOf (text, true); choice >= 0)
        return choice;

    // A VST2 lists no choices; a switch gives itself away by what it shows now.
    const juce::StringArray positions { "off", "on" };

    if (positions.contains (text, true)
        && positions.contains (parameter.getCurrentValueAsText(), true))
        return positions.indexOf (text, true);

    // A number may come with the parameter's unit, as the list shows it: "6dB", "6 dB", "50%".
    auto number = text;

    if (const auto unit = parameter.getLabel();
        unit.isNotEmpty() && number.endsWithIgnoreCase (unit))
        number = number.dropLastCharacters (unit.length()).trimEnd();

    // from_chars does not accept a leading plus. "+6 dB" has become "+6" by now and is read as 6.
    const auto digits = number.trimCharactersAtStart ("+").toStdString();
    const auto* const end = digits.data() + digits.size();
    double value = 0.0;

    // The whole text must be used up, so "6x" is refused. from_chars also reads "inf" and "nan",
    // which isfinite() turns away.
    if (const auto [stop, error] = std::from_chars (digits.data(), end, value);
        error != std::errc() || stop != end || ! std::isfinite (value))
        return std::nullopt;

    return value;
}
} // namespace

HostedPlugin::HostedPlugin (const juce::File& file) : instance (load (file)) {}

HostedPlugin::~HostedPlugin()
{
    instance->releaseResources();

    // This runs before the instance member is destroyed, so the module is still loaded while its
    // context is withdrawn.
    if (isVst3())
        withdrawVst3HostContext (instance->getPluginDescription().fileOrIdentifier);
}

void HostedPlugin::prepare (const Setup& newSetup)
{
    // The layout may only change while the plug-in is not prepared, and prepare() may be called
    // again after playing.
    instance->releaseResources();

    if (isVst3())
    {
        const auto main = juce::AudioChannelSet::canonicalChannelSet (newSetup.mainChannels);
        const auto key = juce::AudioChannelSet::canonicalChannelSet (newSetup.sidechainChannels);

        if (! instance->setBusesLayout ({ .inputBuses = { main, key }, .outputBuses = { main } }))
            throw HostError ("The plug-in does not take this channel layout");
    }
    else if (newSetup.mainChannels != 2 || newSetup.sidechainChannels != 2)
    {
        throw HostError ("A VST2 is hosted in stereo only");
    }

    // A refused layout has thrown by now, so getSetup() keeps describing the last accepted one,
    // though the instance has already been released.
    setup = newSetup;
    instance->setRateAndBufferSizeDetails (setup.sampleRate, setup.blockSize);
    instance->prepareToPlay (setup.sampleRate, setup.blockSize);

    // The framework asks a VST3 for its latency before activating it, and hears of a change only
    // some time later. Going round once more gets the answer now.
    if (isVst3())
    {
        instance->releaseResources();
        instance->prepareToPlay (setup.sampleRate, setup.blockSize);
    }
}

void HostedPlugin::process (juce::AudioBuffer<float>& block, bool bypassed)
{
    // A plug-in may leave events of its own in the buffer; without this they would come back as
    // input with the next block.
    midi.clear();

    if (bypassed)
        instance->processBlockBypassed (block, midi);
    else
        instance->processBlock (block, midi);
}

juce::MemoryBlock HostedPlugin::getChunk() const
{
    juce::MemoryBlock chunk;

    if (! isVst3())
    {
        // The last argument asks for the whole bank rather than a single preset; setChunk() must
        // pass the same.
        juce::VSTPluginFormat::getChunkData (instance.get(), chunk, false);
        return chunk;
    }

    juce::MemoryBlock wrapped;
    instance->getStateInformation (wrapped);

    // This base 64 is the framework's own variant with the size in front, so only
    // toBase64Encoding() in setChunk() is its counterpart. If the wrapping cannot be read as XML,
    // the chunk stays empty.
    if (const auto xml = juce::AudioProcessor::getXmlFromBinary (
            wrapped.getData(), static_cast<int> (wrapped.getSize())))
        chunk.fromBase64Encoding (xml->getChildElementAllSubText (vst3ComponentTag, {}));

    return chunk;
}

void HostedPlugin::setChunk (const juce::MemoryBlock& chunk)
{
    if (! isVst3())
    {
        juce::VSTPluginFormat::setChunkData (instance.get(), chunk.getData(),
                                             static_cast<int> (chunk.getSize()), false);
        return;
    }

    juce::XmlElement xml (vst3StateTag);
    xml.createNewChildElement (vst3ComponentTag)->addTextElement (chunk.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (xml, wrapped);
    instance->setStateInformation (wrapped.getData(), static_cast<int> (wrapped.getSize()));
}

juce::StringArray HostedPlugin::getParameterIdentifiers() const
{
    const auto state = getSavedState();
    juce::StringArray identifiers;

    // Properties that hold strings are passed over because they are not parameters. The rest must
    // stay in order, since getParameter() uses the position here as the index there: with one
    // string property followed by two numbers, the second number is parameter 1.
    if (auto* values = state[keys::processorState].getDynamicObject())
        for (const auto& [name, value] : values->getProperties())
            if (! value.isString())
                identifiers.add (name.toString());

    return identifiers;
}

juce::AudioProcessorParameter& HostedPlugin::getParameter (const juce::String& identifier) const
{
    // An unknown identifier gives the index -1, for which the framework's array returns null
    // instead of failing.
    if (auto* parameter = instance->getParameters()[getParameterIdentifiers().indexOf (identifier)])
        return *parameter;

    throw HostError ("There is no parameter " + identifier.quoted());
}

double HostedPlugin::getPlainValue (const juce::String& identifier) const
{
    // A property that is absent reads as 0, so callers that need to know check the identifier
    // first.
    return getSavedState()[keys::processorState][juce::Identifier (identifier)];
}

void HostedPlugin::setPlainValue (const juce::String& identifier, double plain)
{
    const auto state = getSavedState();
    // Copies of a var share one object, so a change made through this one also appears in the
    // state written below. All other values go back as they were just saved.
    auto values = state[keys::processorState];
    JsonState::setProperty (values, identifier, plain);

    juce::MemoryBlock chunk;
    JsonState::writeToMemoryBlock (state, chunk, 0);
    setChunk (chunk);
}

void HostedPlugin::setParameter (const juce::String& identifier, const juce::String& text)
{
    // Allows for rounding on the way through the plug-in. If 100 is asked for and the plug-in
    // settles on 30, the difference of 70 is far beyond this and the text is refused.
    constexpr double tolerance = 1.0e-3;

    if (! getParameterIdentifiers().contains (identifier))
        throw HostError ("There is no parameter " + identifier.quoted() + ". --set takes these:\n"
                         + listParameters (*this));

    auto& parameter = getParameter (identifier);

    if (const auto value = readValue (parameter, text))
    {
        setPlainValue (identifier, *value);

        // The plug-in alone knows its ranges: what it had to alter was not in them.
        if (std::abs (getPlainValue (identifier) - *value) <= tolerance)
            return;
    }

    throw HostError (text.quoted() + " is not a value of " + identifier.quoted() + ", which takes "
                     + describeValues (*this, identifier));
}

juce::var HostedPlugin::getSavedState() const
{
    // Fetched anew at each call and never cached, so changes made in the editor are seen as well.
    return JsonDocument::parse (getChunk()).getRoot();
}

bool HostedPlugin::isVst3() const
{
    return instance->getPluginDescription().pluginFormatName == "VST3";
}
