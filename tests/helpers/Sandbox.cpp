#include "tests/helpers/Sandbox.h"

#include "tests/helpers/OpenGLDriver.h"

#include <cstdlib>

Sandbox::Sandbox()
{
#if JUCE_LINUX
    setenv ("HOME", home.get().getFullPathName().toRawUTF8(), 1);

    // A built plug-in's update check goes to a closed loopback port instead of the network.
    setenv ("https_proxy", "http://127.0.0.1:1", 1);
    setenv ("no_proxy", "127.0.0.1,localhost", 1);
#endif

    framework.emplace();

#if JUCE_LINUX && defined(__SANITIZE_ADDRESS__)
    keepOpenGLDriverLoaded();
#endif
}
