#pragma once

#include <juce_core/juce_core.h>

/** Folders that the tests mount for as long as one of these lives, and unmount when it goes, even
    when the test fails. Mounting needs root and Linux; where it cannot be done, `getProblem` says
    why, for the test to skip with. Any one thread.
*/
class Mount
{
public:
    /** Shows the folder at the mount point too, as `mount --bind` does. Both must exist. */
    [[nodiscard]] static Mount bind (const juce::File& folder, const juce::File& mountPoint);

    /** A new, empty disk image that ignores case, the kind of file system that a USB disk has,
        mounted at the folder, which is created. */
    [[nodiscard]] static Mount caseIgnoringDisk (const juce::File& image,
                                                 const juce::File& mountPoint);

    Mount (Mount&&) noexcept;
    ~Mount();

    [[nodiscard]] bool isMounted() const noexcept { return problem.isEmpty(); }
    [[nodiscard]] const juce::String& getProblem() const noexcept { return problem; }

private:
    Mount() = default;

    juce::File mountPoint;
    juce::String problem = "not mounted";

    JUCE_DECLARE_NON_COPYABLE (Mount)
};
