/*
 * Runs a processor on a temporary environment, puts its editor into a desktop window and steers
 * both from the message thread. The constructor prepares the processor, applies the setup through
 * its parameters and pumps messages until the preset library is ready; open() then waits for the
 * OpenGL probe and after it for the pages. Changes of scale and colours pump in the same way until
 * an open editor has followed. Audio is a drum loop fed block by block, from play() or from the
 * audio thread. Both use the same block and loop position, so they must not overlap.
 */
#include "tests/helpers/editor/EditorFixture.h"

#include "editor/opengl/OGLTester.h"
#include "editor/pages/tutorial/TutorialKeys.h"
#include "presets/library/VerdantinePresetManager.h"
#include "tools/host/DrumLoop.h"

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 480;

void await (const char* what, const std::function<bool()>& condition)
{
    if (! pumpUntil (condition))
        throw std::runtime_error (std::string ("Waited in vain for ") + what);
}

/** The probe gives up after a number of ticks, so it gets none until the driver has answered. */
void awaitExamination (OGLTester& probe)
{
    // Read before the timer stops, because a stopped timer reports an interval of 0.
    const auto interval = probe.getTimerInterval();

    probe.stopTimer();
    await ("the OpenGL driver", [&] { return probe.getState() != OGLTester::State::waiting; });
    probe.startTimer (interval);
}
} // namespace

/** Takes its size from the editor and never the other way round, as a host's frame does. */
class EditorFixture::Window final : public juce::Component
{
public:
    explicit Window (juce::AudioProcessor& owner)
        : editor (dynamic_cast<PellucidorEditor*> (owner.createEditorIfNeeded()))
    {
        setOpaque (true);
        setBounds (editor->getBounds().withPosition (40, 40));
        addAndMakeVisible (*editor);
        setVisible (true);
        addToDesktop (0);
    }

    // The processor must forget its active editor before the member's destructor deletes it, which
    // happens once this body has ended.
    ~Window() override { editor->processor.editorBeingDeleted (editor.get()); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    void childBoundsChanged (Component* child) override
    {
        setSize (child->getWidth(), child->getHeight());
    }

    const std::unique_ptr<PellucidorEditor> editor;
};

EditorFixture::EditorFixture (const EditorSetup& setup) : environment (folder.getEnvironment())
{
    if (setup.prepare)
        setup.prepare (environment);

    processor = std::make_unique<PellucidorProcessor> (environment);
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
    block.setSize (processor->getTotalNumInputChannels(), blockSize);

    if (setup.tutorialSeen)
        processor->getSettingsFile().setValue (tutorialKeys::seen, true);

    // There is no window yet, so these three return without waiting, and the first editor finds
    // the values already set.
    setParameter ("useOGL", setup.openGL ? 1.0f : 0.0f);
    setScale (setup.scale);
    setColourScheme (setup.colourScheme);

    await ("the preset library",
           [this] { return ! processor->getPresetManager().isStartupThreadRunning(); });
}

EditorFixture::~EditorFixture()
{
    // The editor and the audio thread both use the processor, so they end before the members go.
    close();
    stopAudioThread();
}

PellucidorEditor& EditorFixture::openWithoutWaiting()
{
    // The old window has to go first: createEditorIfNeeded() returns the active editor while there
    // is one, and two windows would then own it.
    close();
    window = std::make_unique<Window> (*processor);
    return getEditor();
}

PellucidorEditor& EditorFixture::open()
{
    auto& editor = openWithoutWaiting();
    // Throws if no probe is visible at this point, so nothing may pump messages between opening
    // the editor and this search.
    awaitExamination (findShown<OGLTester> (editor));
    await ("the pages", [&] { return editor.getCurrentPage() != nullptr; });
    return editor;
}

void EditorFixture::close()
{
    window.reset();
}

PellucidorEditor& EditorFixture::getEditor() const
{
    if (window == nullptr)
        throw std::logic_error ("The editor is not open");

    return *window->editor;
}

VerdantineParameter& EditorFixture::getParameter (const juce::String& identifier) const
{
    if (auto* parameter = findParameterById (processor->getParameters(), identifier))
        return *parameter;

    throw std::logic_error ("There is no parameter " + identifier.toStdString());
}

void EditorFixture::setParameter (const juce::String& identifier, float plainValue)
{
    auto& parameter = getParameter (identifier);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (plainValue));
}

void EditorFixture::setScale (float scale)
{
    constexpr float baseWidth = 900.0f;
    setParameter ("uiscale", scale);

    if (window != nullptr)
        await ("the new size",
               [&] {
                   // The editor is 900 pixels wide at scale 1, so a scale of 1.5 waits for 1350.
                   // Its width is a whole number, hence the margin of just under a pixel.
                   return std::abs (static_cast<float> (getEditor().getWidth()) - baseWidth * scale)
                          < 1.0f;
               });
}

void EditorFixture::setColourScheme (int index)
{
    constexpr auto role = VerdantineLookAndFeel::backgroundColourId;
    setParameter ("colorscheme", static_cast<float> (index));

    if (window == nullptr)
        return;

    // Serves only as a reference for the wanted scheme's background. If the current scheme has the
    // same background, the wait ends at once.
    VerdantineLookAndFeel wanted (nullptr);
    wanted.setColourScheme (index);
    await ("the new colours",
           [&] { return getEditor().findColour (role) == wanted.findColour (role); });
}

void EditorFixture::tick()
{
    getEditor().timerCallback();
}

void EditorFixture::playBlock()
{
    // Made on the first block and then shared by later fixtures, while the position in it belongs
    // to each fixture.
    static const auto loop = makeDrumLoop (sampleRate).samples;

    // A remainder shorter than a block is skipped. A loop of 1000 samples would play from 0 and
    // 480, then start over, because 960 + 480 exceeds 1000.
    if (loopPosition + blockSize > loop.getNumSamples())
        loopPosition = 0;

    // Inputs beyond the loop's channels take them again from the first: with a stereo loop, input
    // 2 gets channel 0.
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        block.copyFrom (channel, 0, loop, channel % loop.getNumChannels(), loopPosition, blockSize);

    loopPosition += blockSize;

    juce::MidiBuffer midi;
    processor->processBlock (block, midi);
}

void EditorFixture::play (double seconds)
{
    // Offline, the meters and the histories are brought up to date after every block.
    processor->setNonRealtime (true);

    // A block lasts 10 ms, so one second makes 100 blocks; 0.254 seconds gives 25.4, which is
    // rounded to 25.
    for (auto blocks = juce::roundToInt (seconds * sampleRate / blockSize); blocks > 0; --blocks)
        playBlock();

    processor->setNonRealtime (false);
}

void EditorFixture::startAudioThread()
{
    // Assigning over a running jthread would join it only after the new one had started, and for a
    // while both would write to the block and the loop position.
    stopAudioThread();

    audioThread = std::jthread (
        [this] (const std::stop_token& stop)
        {
            while (! stop.stop_requested())
            {
                playBlock();
                // The sleep of 10 ms comes on top of the time that the block took, so the loop
                // runs a little slower than real time.
                std::this_thread::sleep_for (
                    std::chrono::duration<double> (blockSize / sampleRate));
            }
        });
}

void EditorFixture::stopAudioThread()
{
    // Assigning an empty jthread asks the old one to stop and joins it. This can take as long as
    // the block in progress and its sleep.
    audioThread = {};
}

juce::Image EditorFixture::takeSnapshot (const juce::String& name) const
{
    auto image = getEditor().createComponentSnapshot (getEditor().getLocalBounds());

    if (name.isNotEmpty())
        keepScreenshot (image, name);

    return image;
}
