/*
 * Lets a tester probe OpenGL first and attaches a context to the target only if the probe passes.
 * The render thread then clears the target and draws the registered components in the order they
 * were added, holding one lock for the whole pass. The message thread takes the same lock to
 * change the list or the clear colour, so a removal returns only once no frame is using the
 * component.
 */
#include "editor/opengl/ManagedOpenGLRenderer.h"

#include "editor/opengl/ContextSafety.h"
#include "editor/opengl/ManagedOpenGLComponent.h"
#include "editor/opengl/OGLTester.h"
#include "processor/ManagedOpenGLProcessor.h"

namespace
{
constexpr int bitsPerChannel = 8;
constexpr int depthBits = 16;
constexpr juce::uint8 multisamplingLevel = 4;
// A full channel of 255 becomes 255 / 256, about 0.996.
constexpr float channelToUnit = 1.0f / 256.0f;
} // namespace

ManagedOpenGLRenderer::ManagedOpenGLRenderer (juce::Component& targetComponent,
                                              ManagedOpenGLProcessor& processorToTell,
                                              bool useOpenGL)
    : target (targetComponent),
      openGLProcessor (processorToTell),
      tester (
          std::make_unique<OGLTester> ([this] (bool passed) { probeAnswered (passed); }, useOpenGL))
{
    target.addAndMakeVisible (*tester);
    tester->setBounds (0, 0, 1, 1);
}

ManagedOpenGLRenderer::~ManagedOpenGLRenderer()
{
    stopRendering();
}

void ManagedOpenGLRenderer::stopRendering()
{
    // The processor may point to another renderer by now, and that entry must stay.
    if (openGLProcessor.getRenderer() == this)
        openGLProcessor.setRenderer (nullptr);

    tester.reset();

    // Detaching ends the render thread's callbacks into this object, so it comes before the
    // context is destroyed.
    if (context != nullptr)
        context->detach();

    context.reset();
}

void ManagedOpenGLRenderer::setClearColour (juce::Colour colour)
{
    const juce::ScopedLock lock (passLock);
    clearColour = colour;
}

void ManagedOpenGLRenderer::addComponent (ManagedOpenGLComponent& component)
{
    const juce::ScopedLock lock (passLock);
    components.push_back (&component);
}

void ManagedOpenGLRenderer::removeComponent (ManagedOpenGLComponent& component)
{
    const juce::ScopedLock lock (passLock);
    std::erase (components, &component);
}

void ManagedOpenGLRenderer::newOpenGLContextCreated()
{
    releaseNewOpenGLContext();
}

void ManagedOpenGLRenderer::renderOpenGL()
{
    using namespace juce::gl;

    const juce::ScopedLock lock (passLock);

    const auto toUnit = [] (juce::uint8 value)
    { return static_cast<float> (value) * channelToUnit; };

    glClearColor (toUnit (clearColour.getRed()), toUnit (clearColour.getGreen()),
                  toUnit (clearColour.getBlue()), toUnit (clearColour.getAlpha()));
    glClear (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The list must not change during this loop. The lock is re-entrant, so it would not stop a
    // component that joined or left from within its own renderOpenGL().
    for (auto* component : components)
        component->renderOpenGL();
}

void ManagedOpenGLRenderer::probeAnswered (bool passed)
{
    // Deletes the tester from inside its own callback, which it allows for. Its context is thus
    // detached before the real one is attached.
    tester.reset();

    if (passed)
        attachContext();

    rendererReady (passed);
}

void ManagedOpenGLRenderer::attachContext()
{
    juce::OpenGLPixelFormat format (bitsPerChannel, bitsPerChannel, depthBits, 0);
    format.multisamplingLevel = multisamplingLevel;

    context = std::make_unique<juce::OpenGLContext>();
    // JUCE wants the renderer and the pixel format set before attachTo().
    context->setRenderer (this);
    context->setComponentPaintingEnabled (true);
    context->setContinuousRepainting (true);
    context->setMultisamplingEnabled (false);
    context->setPixelFormat (format);
    context->attachTo (target);

    openGLProcessor.setRenderer (this);
}
