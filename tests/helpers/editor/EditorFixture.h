#pragma once

#include "editor/window/PellucidorEditor.h"
#include "processor/PellucidorProcessor.h"
#include "tests/helpers/MessageLoop.h"
#include "tests/helpers/Screen.h"
#include "tests/helpers/TemporaryFolder.h"
#include "tests/helpers/editor/Components.h"

#include <thread>

/** How an EditorFixture's processor starts out. */
struct EditorSetup
{
    bool openGL = false;
    bool tutorialSeen = true;
    float scale = 1.0f;
    int colourScheme = 0;

    /** Runs before the processor exists: the place to write presets or to name a server. */
    std::function<void (Environment&)> prepare {};
};

/** A prepared stereo processor with folders of its own, whose editor opens in a real window.
    It needs a display. Whatever never comes about throws. Message thread.
*/
class EditorFixture
{
public:
    /** Returns once the preset library has been read. The editor is not open yet. */
    explicit EditorFixture (const EditorSetup& = {});
    ~EditorFixture();

    [[nodiscard]] const Environment& getEnvironment() const noexcept { return environment; }
    [[nodiscard]] PellucidorProcessor& getProcessor() const noexcept { return *processor; }

    /** Opens the editor and waits for its pages. With OpenGL, however long the driver takes. */
    PellucidorEditor& open();

    /** Opens the editor as a host does: the probe has not answered, and there are no pages. */
    PellucidorEditor& openWithoutWaiting();

    void close();

    [[nodiscard]] PellucidorEditor& getEditor() const;

    /** Sets a parameter in its own unit, as a host would. Widgets show it after a tick(). */
    void setParameter (const juce::String& identifier, float plainValue);
    [[nodiscard]] VerdantineParameter& getParameter (const juce::String& identifier) const;

    /** These two also wait for an open editor to follow. */
    void setScale (float scale);
    void setColourScheme (int index);

    /** One tick of the editor's timer, now. */
    void tick();

    /** Plays the next stretch of a drum loop on this thread, faster than real time. */
    void play (double seconds);

    /** Plays the loop on another thread, until stopped or destroyed; not together with play(). */
    void startAudioThread();
    void stopAudioThread();

    /** The editor painted in software. Given a name, the picture also goes to keepScreenshot(). */
    juce::Image takeSnapshot (const juce::String& name = {}) const;

private:
    class Window;

    void playBlock();

    TemporaryFolder folder;
    Environment environment;
    std::unique_ptr<PellucidorProcessor> processor;
    std::unique_ptr<Window> window;

    juce::AudioBuffer<float> block;
    int loopPosition = 0;
    std::jthread audioThread;
};
