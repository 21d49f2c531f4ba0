#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The system's file dialog, without a modal loop. Deleting this closes the dialog, and the
    function is then never called; nor is it when the user cancels. Message thread only.
*/
class PresetFileChooser
{
public:
    /** Does nothing while a dialog is open. The flags are juce::FileBrowserComponent's. */
    void open (const juce::String& title,
               const juce::File& start,
               const juce::String& patterns,
               int flags,
               std::function<void (const juce::File&)> onChosen);

private:
    std::unique_ptr<juce::FileChooser> chooser;
    bool isOpen = false;
};
