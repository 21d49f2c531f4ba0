/*
 * Covers the two ends of setting a context up: a query to the X server before one is attached, and
 * the release of a new one on the render thread. Platforms without X11 have no query to make and
 * answer yes.
 */
#include "editor/opengl/ContextSafety.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_opengl/juce_opengl.h>

#if JUCE_LINUX || JUCE_BSD

#include <GL/glx.h>

#include <array>

bool canAttachOpenGLContext()
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    if (display == nullptr)
        return false;

    // Only the sizes of a default format are asked for. GLX takes them as minimums, so a richer
    // configuration fits too.
    const juce::OpenGLPixelFormat format;

    // clang-format off
    const std::array<int, 15> attributes { GLX_RENDER_TYPE,  GLX_RGBA_BIT,
                                           GLX_DOUBLEBUFFER, True,
                                           GLX_RED_SIZE,     format.redBits,
                                           GLX_GREEN_SIZE,   format.greenBits,
                                           GLX_BLUE_SIZE,    format.blueBits,
                                           GLX_ALPHA_SIZE,   format.alphaBits,
                                           GLX_DEPTH_SIZE,   format.depthBufferBits,
                                           None };
    // clang-format on

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    auto* x11 = juce::X11Symbols::getInstance();

    int count = 0;
    auto* configurations =
        glXChooseFBConfig (display, x11->xDefaultScreen (display), attributes.data(), &count);

    if (configurations == nullptr)
        return false;

    // Xlib allocated the list and the caller must free it, even when it is empty. Only the count
    // matters here.
    x11->xFree (static_cast<void*> (configurations));
    return count > 0;
}

#else

bool canAttachOpenGLContext()
{
    return true;
}

#endif

void releaseNewOpenGLContext()
{
    juce::OpenGLContext::deactivateCurrentContext();
}
