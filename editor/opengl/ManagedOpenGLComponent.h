#pragma once

class ManagedOpenGLRenderer;

/** Something that draws in the editor's OpenGL pass, underneath the painted components. */
class ManagedOpenGLComponent
{
public:
    ManagedOpenGLComponent() = default;
    ManagedOpenGLComponent (const ManagedOpenGLComponent&) = delete;
    ManagedOpenGLComponent& operator= (const ManagedOpenGLComponent&) = delete;
    virtual ~ManagedOpenGLComponent();

    /** Joins the pass of a renderer, which must outlive this object, or leaves it when given null.
        Returns whether there is a renderer now. Message thread.

        Leaving waits for a frame in progress. A subclass must therefore leave first thing in its
        own destructor: by the time this class's destructor runs, its members are gone.
    */
    bool setRenderer (ManagedOpenGLRenderer*);

    /** Message thread. */
    [[nodiscard]] ManagedOpenGLRenderer* getRenderer() const noexcept { return renderer; }

    /** Draws one frame. Render thread, without the message thread's lock, so it must not ask a
        component for its bounds or its visibility.
    */
    virtual void renderOpenGL() = 0;

private:
    ManagedOpenGLRenderer* renderer = nullptr;
};
