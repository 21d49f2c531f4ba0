#include "tests/presets/factory/Installer.h"

Installer::Installer (const FactoryScene& scene, const char* action, int step)
{
    start ({ scene.folder.get().getFullPathName() }, action, step);
}

Installer::Installer (const TemporaryFolder& instanceFolder, const char* action, int step)
{
    start ({ "--instance", instanceFolder.get().getFullPathName() }, action, step);
}

void Installer::start (juce::StringArray command, const char* action, int step)
{
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    command.insert (
        0, self.getSiblingFile ("install_content" + self.getFileExtension()).getFullPathName());

    if (action != nullptr)
        command.addArray ({ action, juce::String (step).toRawUTF8() });

    EXPECT_TRUE (process.start (command));
}

int Installer::waitForStatus()
{
    const auto output = process.readAllProcessOutput();
    EXPECT_FALSE (output.contains ("Assertion") || output.contains ("Sanitizer")) << output;
    EXPECT_TRUE (process.waitForProcessToFinish (-1));
    return static_cast<int> (process.getExitCode());
}
