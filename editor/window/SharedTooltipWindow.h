#pragma once

#include "editor/window/HoverTooltipWindow.h"

#include <vector>

/** One editor's share in the tooltip window of the whole process.

    Two tooltip windows would both show every tip, so all editors use one. It draws with the
    look-and-feel of an editor that is still open, and goes with the last of them.
    Message thread only.
*/
class SharedTooltipWindow
{
public:
    /** The look-and-feel must outlive this object. */
    explicit SharedTooltipWindow (juce::LookAndFeel& editorLookAndFeel);
    ~SharedTooltipWindow();

    /** Gives the window this editor's look, and a new delay before a tip is shown. */
    void takeOver (int delayMilliseconds);

    [[nodiscard]] juce::TooltipWindow& getWindow() const { return shared->window; }

private:
    struct Shared
    {
        static constexpr int initialDelayMilliseconds = 700;

        HoverTooltipWindow window { nullptr, initialDelayMilliseconds };
        std::vector<juce::LookAndFeel*> candidates; // the last one is in use
    };

    void applyLookAndFeel();

    juce::LookAndFeel& lookAndFeel;
    juce::SharedResourcePointer<Shared> shared;

    JUCE_DECLARE_NON_COPYABLE (SharedTooltipWindow)
};
