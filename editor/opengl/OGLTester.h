#pragma once

#include <juce_opengl/juce_opengl.h>

#include <atomic>
#include <functional>
#include <memory>

/** Finds out whether OpenGL is usable, by giving itself a context and examining it.

    It must be a showing component for the context to come into being. Message thread, apart from
    the examination, which the render thread makes.
*/
class OGLTester final : public juce::Component, private juce::OpenGLRenderer, public juce::Timer
{
public:
    enum class State
    {
        waiting,
        failed,
        passed
    };

    /** onAnswer is called once, from a timer, and may delete the tester. Without useOpenGL no
        context is made and the answer is no.
    */
    OGLTester (std::function<void (bool passed)> onAnswer, bool useOpenGL);
    ~OGLTester() override;

    /** Any thread. */
    [[nodiscard]] State getState() const noexcept { return state; }

    /** Whether a driver's version text begins with a number that is high enough. */
    [[nodiscard]] static bool isSupportedVersion (const juce::String& versionText);

private:
    void newOpenGLContextCreated() override;
    void renderOpenGL() override {}
    void openGLContextClosing() override {}
    void timerCallback() override;

    std::atomic<State> state { State::waiting };
    int waitingTicks = 0;
    std::function<void (bool)> callback;
    std::unique_ptr<juce::OpenGLContext> testContext;
};
