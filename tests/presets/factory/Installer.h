#pragma once

#include "tests/presets/factory/FactoryScene.h"

/** Another process that installs, and may die or pause at a change to the disk (see
    install_content). */
class Installer
{
public:
    explicit Installer (const FactoryScene& scene, const char* action = nullptr, int step = 0);

    /** Installs as an instance of the plug-in does, into the folder's environment. */
    Installer (const TemporaryFolder& instanceFolder, const char* action, int step);

    /** The exit status, once the process has ended. */
    int waitForStatus();

private:
    void start (juce::StringArray command, const char* action, int step);

    juce::ChildProcess process;
};
