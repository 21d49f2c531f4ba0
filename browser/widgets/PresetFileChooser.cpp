/*
 * Runs one asynchronous file dialog at a time and passes on the chosen file.
 */
#include "browser/widgets/PresetFileChooser.h"

void PresetFileChooser::open (const juce::String& title,
                              const juce::File& start,
                              const juce::String& patterns,
                              int flags,
                              std::function<void (const juce::File&)> onChosen)
{
    if (std::exchange (isOpen, true))
        return;

    // Replaces the chooser of the previous dialog, which has finished by now.
    chooser = std::make_unique<juce::FileChooser> (title, start, patterns);
    chooser->launchAsync (flags | juce::FileBrowserComponent::canSelectFiles,
                          [this, report = std::move (onChosen)] (const juce::FileChooser& finished)
                          {
                              // Cleared before the report, so that the reported function can open
                              // another dialog.
                              isOpen = false;

                              // Cancelling gives an empty File, which is not reported.
                              if (const auto file = finished.getResult(); file != juce::File())
                                  report (file);
                          });
}
