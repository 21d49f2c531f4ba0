/*
 * Builds the main page's widgets on the processor's parameters and meters, and places them as
 * MainPageLayout dictates. The constructor connects the meters, adds the children from back to
 * front and writes the tutorial's steps. After that a timer keeps polling the two switches that
 * change how the page looks, while mouseDown() watches presses on the solo switches. The
 * waveform's traces depend on the theme's colours and are rebuilt whenever the look and feel
 * changes.
 */
#include "editor/pages/main/PellucidorMainPage.h"

#include "BinaryData.h"
#include "editor/pages/main/MainPageStyle.h"
#include "editor/pages/tutorial/TutorialKeys.h"
#include "editor/style/Symbols.h"
#include "editor/style/VerdantineLookAndFeel.h"
#include "editor/widgets/VerdantineContext.h"
#include "processor/PellucidorProcessor.h"
#include "processor/SignalPath.h"

namespace
{
constexpr float headingFontHeight = 22.0f;

// The range and the curve are handed to the waveform display together, each time its traces are
// rebuilt.
constexpr float waveformFloorDb = -100.0f;
constexpr float waveformCeilingDb = 12.0f;
constexpr float waveformCurve = 0.96f;
// Applied to the trace of channel 0 only, so that the two traces can be told apart.
constexpr float leftTraceDarkening = 0.4f;
} // namespace

// Members are built in the order of their declaration, so the processor, its parameter storage and
// the scale must stay declared ahead of the widgets, whose initializers read them. The tutorial is
// declared last and is therefore destroyed first, while the components that its steps point to
// still exist.
PellucidorMainPage::PellucidorMainPage (PellucidorProcessor& processorToShow,
                                        const VerdantineContext& context,
                                        bool openGL)
    : ManagedTimer (context.timerSource),
      processor (processorToShow),
      parameters (processor.getSignalPath().getStorage()),
      uiScale (context.uiScale),
      input ("INPUT",
             *parameters.inputLevel,
             "Overall Input Gain",
             TickMeter::Layout::scaleOnLeft,
             context),
      output ("OUTPUT",
              *parameters.outputLevel,
              "Overall Output Gain",
              TickMeter::Layout::scaleOnRight,
              context),
      makerLogo (BinaryData::VerdantineAudio_v2_long_GS_svg,
                 BinaryData::VerdantineAudio_v2_long_GS_svgSize,
                 juce::Colours::black),
      productLogo (BinaryData::PellucidorLogo5_svg,
                   BinaryData::PellucidorLogo5_svgSize,
                   juce::Colours::black),
      activeSwitch (*parameters.masterSwitch, *context.timerSource, uiScale),
      deltaSwitch (*parameters.delta, *context.timerSource, uiScale),
      mixKnob (*parameters.mix, context, true),
      heading ({}, {}, uiScale),
      bands { { { 0, parameters, context },
                { 1, parameters, context },
                { 2, parameters, context },
                { 3, parameters, context } } },
      sidechain ("SIDECHAIN", *parameters.sidechain, *parameters.linkAmount, context),
      limiter ("LIMITER", *parameters.limiterActive, *parameters.limiterThreshold, context),
      separation (*parameters.separation,
                  *context.timerSource,
                  mainPageStyle::scaleTextStrength,
                  nullptr,
                  uiScale),
      waveform (context)
{
    // Later children lie in front of earlier ones, so the waveform goes in first and stays behind
    // everything else.
    addAndMakeVisible (waveform);
    // Without openGL the display gets no renderer, even if the processor has one.
    waveform.setRenderer (openGL ? processor.getRenderer() : nullptr);

    const auto& path = processor.getSignalPath();
    // Counts the main bus alone. With a stereo sidechain the total would be 4, and connectMeter()
    // would then fall back to a single column.
    input.connectMeter (path.getInputPeakMeter(), path.getInputRmsMeter(),
                        processor.getMainBusNumInputChannels());
    output.connectMeter (path.getOutputPeakMeter(), path.getOutputRmsMeter(),
                         processor.getTotalNumOutputChannels());
    input.addTo (*this);
    output.addTo (*this);

    setUpTopRow (context);

    for (auto& band : bands)
        band.addTo (*this);

    setUpBottomRow();
    // Added after the controls so that it covers them, and left invisible until followParameters()
    // decides.
    addChildComponent (bypassText);
    setUpTutorial();

    // Sets the initial state at once, so that the page is right before the first timer callback.
    followParameters();
    // Passing true also delivers the events of nested children, which mouseDown() relies on.
    // Presses on the page itself arrive twice this way, which does no harm because mouseDown()
    // ignores whatever is not a solo switch.
    addMouseListener (this, true);
}

PellucidorMainPage::~PellucidorMainPage()
{
    removeMouseListener (this);
}

void PellucidorMainPage::setUpTopRow (const VerdantineContext& context)
{
    activeSwitch.setButtonText ("ACTIVE");
    activeSwitch.setMidiMappingManager (context.midiMapping);

    // The button shows just a symbol, so its name carries the word.
    deltaSwitch.setName ("Delta");
    deltaSwitch.setButtonText (symbols::delta());
    deltaSwitch.setTooltip ("Subtracts the output from the input to play only the changes "
                            "introduced by these settings.");
    deltaSwitch.setMidiMappingManager (context.midiMapping);

    mixKnob.setCaptionText ("MIX");
    mixKnob.setDecimalPlaces (0);
    mixKnob.getCaptionLabel().setFontHeight (mainPageStyle::valueFontHeight);
    mixKnob.setTooltip ("Global Mix Amount");
    mixKnob.setMidiMappingManager (context.midiMapping);

    heading.setFontHeight (headingFontHeight);
    heading.setFont (heading.getFont().withTypefaceStyle ("Bold"));

    addAndMakeVisible (makerLogo);
    addAndMakeVisible (activeSwitch);
    addAndMakeVisible (productLogo);
    addAndMakeVisible (deltaSwitch);
    addAndMakeVisible (mixKnob);
    addAndMakeVisible (heading);
}

// Supplies what differs between the two switched sections, namely tooltips, knob captions and
// decimal places. What they share is set in the constructor of SwitchedSection.
void PellucidorMainPage::setUpBottomRow()
{
    sidechain.onSwitch.setTooltip ("Boost or cut the ATTACK, DECAY, SUSTAIN, and RELEASE of the "
                                   "sidechain input in the main input signal.");
    sidechain.knob.setCaptionText ("LINK");
    sidechain.knob.setDecimalPlaces (0);
    sidechain.knob.setTooltip ("Links the left and right channel to stablize the stereo image.");

    separation.setTitleText ("SEPARATION");
    separation.getLeftCaption().setText ("SMOOTH", juce::dontSendNotification);
    separation.getRightCaption().setText ("FOCUSED", juce::dontSendNotification);
    separation.getFader().setDecimalPlaces (0);
    separation.getFader().getValueLabel().setFontHeight (mainPageStyle::valueFontHeight);
    separation.getFader().setTooltip (
        "Sets transition sharpness between ADSR segments. Move toward SMOOTH for blended, gradual "
        "transitions; toward FOCUSED for distinct separation. The ideal setting is source "
        "dependent.");

    limiter.onSwitch.setTooltip ("Limits the output to 0 dB.");
    limiter.knob.setCaptionText ("THRESH");
    limiter.knob.setDecimalPlaces (1);
    limiter.knob.setTooltip ("Sets the signal level that the limter kicks in at, lower levels for "
                             "more control, higher levels for cleaner, louder output.");

    sidechain.addTo (*this);
    addAndMakeVisible (separation);
    limiter.addTo (*this);
}

// A step can have no target, a component, or functions that compute areas. The component pointers
// stay valid because every target is a member of this page, and the bands sit in an array that
// never reallocates.
void PellucidorMainPage::setUpTutorial()
{
    tutorial.addStep (
        "Pellucidor is an ADSR for audio, rather than for synthesis. It breaks your audio into "
        "Attack, Decay, Sustain, and Release portions and lets you remix their levels; like a "
        "4-band graphic EQ for dynamics.");
    tutorial.addStep (
        "These four faders are Pellucidor's main controls. Attack is the initial Smack, Decay is "
        "the Punch, Sustain is the Body, and Release is the Air or Room sound. Drag each fader to "
        "boost or cut that part of the envelope from -inf to +12 dB.",
        [this]
        {
            // The area is worked out when the tutorial asks for it, and so follows the current
            // layout. Starting from an empty rectangle is harmless: getUnion() ignores empty ones,
            // so the result is not stretched to the origin.
            juce::Rectangle<int> strips;

            for (const auto& band : bands)
                strips = strips.getUnion (band.strip.getBounds());

            return strips;
        },
        // Each fader's switches, which the next step explains.
        [this]
        {
            juce::Rectangle<int> switches;

            for (const auto& band : bands)
                switches =
                    switches.getUnion (band.mute.getBounds()).getUnion (band.solo.getBounds());

            return switches;
        });
    tutorial.addStep (
        "Each channel has Solo, Mute, and On/Off buttons. Solo lets you hear just that part of the "
        "envelope at 0 dB. Mute silences it so you hear the rest. On/Off bypasses the channel, "
        "passing audio at 0 dB for quick A/B comparison.",
        &bands.front().mute);
    tutorial.addStep (
        "The Separation slider controls how sharply the ADSR bands are split. Smooth blends "
        "gradual transitions with more bleed between bands. Focused makes sharp, distinct cuts. "
        "The ideal setting is source dependent; try soloing channels while adjusting.",
        &separation);
    tutorial.addStep (
        "Sidechain mode extracts envelopes from an external signal and applies them to the main "
        "input; great for ducking bass under kick drums or creating rhythmic gates. Link locks the "
        "left and right channels to stabilize the stereo image.",
        &sidechain.caption);
    tutorial.addStep (
        "The Limiter catches output peaks from boosted ADSR levels. Set the Threshold to control "
        "where limiting begins; lower values tame dynamics more, higher values stay transparent. "
        "Active activates or bypasses all processing, Delta solos the effect, Mix blends it.",
        &limiter.caption);
    tutorial.addStep (
        "Use the preset browser at the top to explore sounds. Presets are organized by category "
        "and can be marked as favorites. Use A/B compare to audition changes. Try starting with "
        "all faders at 0 dB and soloing each band to learn how your source is split.");

    // A missing entry reads as false, so the tutorial counts as unseen until onFinished has stored
    // the key.
    tutorial.shouldShow = [this]
    { return ! processor.getSettingsFile().getBoolValue (tutorialKeys::seen); };

    // Asking to run it again leaves the setting as it is, so a tutorial that was unseen stays
    // unseen.
    tutorial.onFinished = [this] (bool runAgain)
    {
        if (! runAgain)
            processor.getSettingsFile().setValue (tutorialKeys::seen, true);
    };
}

void PellucidorMainPage::resized()
{
    // Recomputes every area from the current size, so repeated calls accumulate no rounding
    // errors.
    const auto layout = MainPageLayout::within (getLocalBounds(), uiScale);

    input.setBounds (layout.input);
    output.setBounds (layout.output);

    makerLogo.setBounds (layout.makerLogo);
    activeSwitch.setBounds (layout.activeSwitch);
    deltaSwitch.setBounds (layout.deltaSwitch);
    mixKnob.setBounds (layout.mixKnob);
    productLogo.setBounds (layout.productLogo);
    heading.setBounds (layout.heading);

    for (std::size_t i = 0; i < bands.size(); ++i)
        bands[i].setBounds (layout.bands[i]);

    sidechain.setBounds (layout.sidechain);
    separation.setBounds (layout.separation);
    waveform.setBounds (layout.waveform);
    limiter.setBounds (layout.limiter);
    bypassText.setBounds (layout.bypassText);

    // Must come last, since the steps' highlighted areas are read from the bounds set above.
    tutorial.updateOverlayBounds();
}

void PellucidorMainPage::lookAndFeelChanged()
{
    // The traces are given their colours when they are added, so a new theme means adding them
    // again. Nothing else calls this, the constructor included: the display has no traces until
    // the first such change arrives.
    configureWaveformDisplay();
}

void PellucidorMainPage::mouseDown (const juce::MouseEvent& event)
{
    // Compares addresses, because the listener hears presses on every component of the page.
    const auto isPressed = [&] (const BandControls& band)
    { return event.eventComponent == &band.solo; };

    // Holding shift or ctrl leaves the other solos alone, which allows several at once. With bands
    // 0 and 2 soloed, a plain press on 3 clears both and leaves 3 to toggle itself; with shift all
    // three end up on.
    if (event.mods.isShiftDown() || event.mods.isCtrlDown()
        || std::ranges::none_of (bands, isPressed))
        return;

    // The host hears only of the pressed switch, which toggles itself on release.
    for (auto& band : bands)
        if (! isPressed (band))
            band.solo.getParameter().setValue (0.0f);
}

void PellucidorMainPage::configureWaveformDisplay()
{
    const auto& path = processor.getSignalPath();
    const auto colour = findColour (VerdantineLookAndFeel::waveformColourId);
    constexpr auto value = WaveformDisplayOGL::Value::mean;

    // This runs again on every change of look, so without clearing first the traces would pile up.
    waveform.clearChannels();
    waveform.addChannel (path.getSeparatorHistory (0), colour.darker (leftTraceDarkening), {},
                         value);
    waveform.addChannel (path.getSeparatorHistory (1), colour, {}, value);
    waveform.setRange (waveformFloorDb, waveformCeilingDb, waveformCurve);
}

// Runs once from the constructor and then on every timer callback, so it must stay cheap and free
// of side effects when nothing has changed. setVisible() returns early if the state is the same.
void PellucidorMainPage::followParameters()
{
    // While the master switch is off, the overlay also keeps clicks from the controls beneath it.
    bypassText.setVisible (! parameters.masterSwitch->isOn());
    limiter.knob.setActiveLook (parameters.limiterActive->isOn());
}
