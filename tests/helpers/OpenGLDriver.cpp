/*
 * Makes the GLX library load the driver by asking for its configurations on a separate X
 * connection, which stays open in a static pointer; without a display it does nothing.
 */
#include "tests/helpers/OpenGLDriver.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_opengl/juce_opengl.h>

#if JUCE_LINUX
#include <GL/glx.h>

void keepOpenGLDriverLoaded()
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty()
        || juce::XWindowSystem::getInstance()->getDisplay() == nullptr)
        return;

    auto* x11 = juce::X11Symbols::getInstance();
    static auto* const connection = x11->xOpenDisplay (nullptr);

    int count = 0;

    if (auto* configurations = glXGetFBConfigs (connection, 0, &count))
        x11->xFree (configurations);
}
#endif
