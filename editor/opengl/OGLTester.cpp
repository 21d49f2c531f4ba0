/*
 * Attaches a throwaway context to itself and lets the render thread judge it on creation, while a
 * timer on the message thread polls for the verdict. The threads hand it over through the atomic
 * state. Even a failure known at once is reported from the timer, so the owner is never called
 * back during construction.
 */
#include "editor/opengl/OGLTester.h"

#include "editor/opengl/ContextSafety.h"

#include <utility>

namespace
{
constexpr int tickMilliseconds = 10;
constexpr int maximumWaitingTicks = 50;
constexpr float minimumVersion = 1.3f;
} // namespace

OGLTester::OGLTester (std::function<void (bool)> onAnswer, bool useOpenGL)
    : callback (std::move (onAnswer))
{
    if (useOpenGL && canAttachOpenGLContext())
    {
        testContext = std::make_unique<juce::OpenGLContext>();
        testContext->setRenderer (this);
        testContext->setComponentPaintingEnabled (false);
        testContext->attachTo (*this);
    }
    else
    {
        state = State::failed;
    }

    startTimer (tickMilliseconds);
}

OGLTester::~OGLTester()
{
    stopTimer();

    if (testContext != nullptr)
        testContext->detach();
}

bool OGLTester::isSupportedVersion (const juce::String& versionText)
{
    // Text starting with 2.1 reads as 2.1 and passes; text that starts with a word reads as 0 and
    // fails.
    return versionText.getFloatValue() >= minimumVersion;
}

void OGLTester::newOpenGLContextCreated()
{
    using namespace juce::gl;

    const juce::String version (
        juce::CharPointer_UTF8 (reinterpret_cast<const char*> (glGetString (GL_VERSION))));

    state =
        isSupportedVersion (version) && glActiveTexture != nullptr ? State::passed : State::failed;

    releaseNewOpenGLContext();
}

void OGLTester::timerCallback()
{
    const auto result = state.load();

    // At 10 ms a tick, 50 ticks give the context about half a second. A state that is still
    // waiting after that counts as a failure.
    if (result == State::waiting && waitingTicks++ < maximumWaitingTicks)
        return;

    stopTimer();

    // The call may delete this object, so the function must not be running as one of its members.
    const auto answer = std::exchange (callback, nullptr);
    answer (result == State::passed);
}
