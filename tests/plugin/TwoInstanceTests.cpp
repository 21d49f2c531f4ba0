// Two instances of one module in one host: whichever goes, the other's editor lives on.

#include "tests/plugin/EditorDriver.h"
#include "tools/host/BuiltFiles.h"

#include <gtest/gtest.h>

#if JUCE_LINUX

namespace
{
// In the editor at scale 1.
const juce::Rectangle<int> attackFaderColumn (178, 150, 20, 300);
constexpr juce::Point<int> attackFader { 188, 260 };

/** Where the window manager places neither editor: the screen's far corner. A point beside an
    editor may lie off the screen, wherever the window manager put that editor. */
juce::Point<int> offTheWindows()
{
    return juce::Desktop::getInstance().getDisplays().getTotalBounds (true).getBottomRight()
           - juce::Point (40, 40);
}

/** A tooltip's outline, in the dark scheme's foreground: no line of the editor's is as long. */
bool showsTooltip (const juce::Image& image)
{
    constexpr int longestOtherLine = 150;
    const juce::Colour outline (193, 193, 193);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0, run = 0; x < image.getWidth(); ++x)
            if (! isAlike (pixels.getPixelColour (x, y), outline, 4))
                run = 0;
            else if (++run > longestOtherLine)
                return true;

    return false;
}

bool mayDrawWithOpenGL ([[maybe_unused]] const juce::File& file)
{
#ifdef __SANITIZE_THREAD__
    // The framework's VST2 wrapper races with its OpenGL thread, and no suppression can match a
    // report from a module that was loaded again.
    return file != builtFiles::getVst2();
#else
    return true;
#endif
}

/** Two instances, each with its editor open, the first drawing with OpenGL. The second's window
    lies on top of the first's. */
struct TwoEditors
{
    explicit TwoEditors (const juce::File& file)
    {
        for (std::size_t i = 0; i < 2; ++i)
        {
            plugins[i].emplace (file);
            plugins[i]->setParameter ("useOGL", i == 0 && mayDrawWithOpenGL (file) ? "on" : "off");
            editors[i].emplace (*plugins[i]);
        }
    }

    /** As a host removes an instance: its editor first. */
    void remove (std::size_t instance)
    {
        editors[instance].reset();
        plugins[instance].reset();
    }

    std::array<std::optional<HostedPlugin>, 2> plugins;
    std::array<std::optional<EditorDriver>, 2> editors;
};

/** Removes one instance and moves a fader of the other from the host, which its editor must show.
 */
void removeOneOfTwo (const juce::File& file, std::size_t removed)
{
    TwoEditors two (file);
    two.remove (removed);

    const auto kept = 1 - removed;
    auto& fader = two.plugins[kept]->getParameter ("attacklevel");
    two.editors[kept]->waitForChange (attackFaderColumn,
                                      [&] { fader.setValueNotifyingHost (0.0f); });
}

/** Removes the instance whose tooltip is on show, and moves the pointer away from both. */
void removeWithItsTooltip (const juce::File& file)
{
    TwoEditors two (file);
    two.editors[1]->moveTo (attackFader);
    two.editors[1]->waitUntilSeen ("a tooltip", showsTooltip);

    two.remove (1);
    EditorDriver::moveToScreen (offTheWindows());
    two.editors[0]->waitUntilSeen ("the tooltip gone", [] (const juce::Image& image)
                                   { return ! showsTooltip (image); });
}

const std::array formats { builtFiles::getVst3(), builtFiles::getVst2() };
} // namespace

TEST (TwoInstances, TheEditorThatStaysFollowsTheHostWhicheverGoes)
{
    EditorDriver::setTutorialSeen (true);

    for (const auto& file : formats)
    {
        for (const std::size_t removed : { 0u, 1u })
        {
            SCOPED_TRACE (file.getFileName() + ", removing " + juce::String (removed));
            EXPECT_NO_THROW (removeOneOfTwo (file, removed));
        }
    }
}

TEST (TwoInstancesEndToEnd, ATooltipGoesWithItsInstance)
{
    EditorDriver::setTutorialSeen (true);

    for (const auto& file : formats)
    {
        SCOPED_TRACE (file.getFileName());
        EXPECT_NO_THROW (removeWithItsTooltip (file));
    }
}

#endif
