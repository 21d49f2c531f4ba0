#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <sys/mount.h>
#include <unistd.h>

/** A small file system of its own at a folder, which `fill` leaves without a byte to spare, so
    that writes there meet the real failure of a full disk. Mounting takes root: without it the
    disk is not mounted and the test should skip. Linux only.
*/
class FullDisk
{
public:
    explicit FullDisk (const juce::File& folderToUse) : folder (folderToUse)
    {
        const auto path = folder.getFullPathName();
        mounted = geteuid() == 0 && folder.createDirectory().wasOk()
                  && mount ("pellucidor-full-disk", path.toRawUTF8(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=64k,mode=0755")
                         == 0;
    }

    ~FullDisk()
    {
        if (mounted)
            umount2 (folder.getFullPathName().toRawUTF8(), MNT_DETACH);
    }

    [[nodiscard]] bool isMounted() const { return mounted; }

    /** Takes all the space that is left; the files and folders made before stay. */
    void fill() const
    {
        juce::FileOutputStream filler (folder.getChildFile ("filler"));
        const std::string block (4096, 'f');

        while (filler.getStatus().wasOk() && filler.write (block.data(), block.size()))
            filler.flush();
    }

private:
    juce::File folder;
    bool mounted = false;

    JUCE_DECLARE_NON_COPYABLE (FullDisk)
};
#endif
