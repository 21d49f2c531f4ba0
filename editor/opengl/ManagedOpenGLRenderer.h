#pragma once

#include <juce_opengl/juce_opengl.h>

#include <memory>
#include <vector>

class ManagedOpenGLComponent;
class ManagedOpenGLProcessor;
class OGLTester;

/** Decides once whether an editor draws through OpenGL, and if it does, owns the context and
    runs its render pass.

    Message thread, except for the render thread's two callbacks.
*/
class ManagedOpenGLRenderer : public juce::OpenGLRenderer
{
public:
    /** Starts the probe, as a child of the target. rendererReady() follows when it has answered. */
    ManagedOpenGLRenderer (juce::Component& targetComponent,
                           ManagedOpenGLProcessor& processorToTell,
                           bool useOpenGL);
    ~ManagedOpenGLRenderer() override;

    /** The component that the context covers: the origin of the pass is its bottom left corner. */
    [[nodiscard]] juce::Component& getTarget() const noexcept { return target; }

    /** What shows wherever neither the pass nor a component draws. */
    void setClearColour (juce::Colour);

    // Render thread.
    void newOpenGLContextCreated() override;
    void renderOpenGL() override;

    void openGLContextClosing() override {}

protected:
    /** Called once, unless the renderer is destroyed before the probe has answered. */
    virtual void rendererReady (bool /*openGL*/) {}

    /** Ends the probe and the drawing for good. A subclass calls it first thing in its destructor,
        so that the render thread never meets an object that is half destroyed.
    */
    void stopRendering();

private:
    friend class ManagedOpenGLComponent;

    void addComponent (ManagedOpenGLComponent&);
    void removeComponent (ManagedOpenGLComponent&);
    void probeAnswered (bool passed);
    void attachContext();

    juce::Component& target;
    ManagedOpenGLProcessor& openGLProcessor;

    juce::CriticalSection passLock; // held for a whole pass; guards the two members below
    std::vector<ManagedOpenGLComponent*> components;
    juce::Colour clearColour;

    std::unique_ptr<juce::OpenGLContext> context;
    std::unique_ptr<OGLTester> tester;
};
