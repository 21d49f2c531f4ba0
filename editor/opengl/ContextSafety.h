#pragma once

// Two precautions that every user of a juce::OpenGLContext needs to take.

/** Whether the window system can give an OpenGL context a surface to draw on. Message thread.

    Ask before attaching one. On an X server without a fitting GLX configuration, as many remote
    desktops are, the framework does not notice that it found none, and its render thread crashes.
*/
[[nodiscard]] bool canAttachOpenGLContext();

/** To be called last in newOpenGLContextCreated(). Render thread.

    The framework leaves a new context current until it has drawn a first frame. If the window
    closes before that, the context is destroyed under the render thread, which all editors share,
    and the driver crashes when that thread turns to the next one.
*/
void releaseNewOpenGLContext();
