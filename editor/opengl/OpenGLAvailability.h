#pragma once

/** Whether the window system can give an OpenGL context a surface to draw on. Message thread.

    Ask before attaching one. On an X server without a fitting GLX configuration, as many remote
    desktops are, the framework does not notice that it found none, and its render thread crashes.
*/
[[nodiscard]] bool canAttachOpenGLContext();
