#pragma once

/** Holds a connection to the X server, if there is one, until the program ends. Linux only.

    Closing the last connection unloads the OpenGL driver, and the leak checker would then report
    what the driver's globals had pointed to, from a module that it can no longer name.
*/
void keepOpenGLDriverLoaded();
