/*
 * Mounts a folder or a small disk image for a test and unmounts it when the Mount is destroyed.
 * Both factories return a Mount in any case: an empty `problem` means that it worked, and
 * otherwise the text says why not, for example for want of root. The disk image passes through
 * several stages (file, format, loop device, mount), and each failure has to undo what would
 * outlive it.
 */
#include "tests/helpers/Mounts.h"

#include "support/SystemCalls.h"

#if JUCE_LINUX
#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace
{
// Looks in the system folders directly, as PATH may lack the sbin ones. An empty File, which does
// not exist, means not found.
juce::File findProgram (const juce::String& name)
{
    for (const auto* folder : { "/usr/sbin", "/sbin", "/usr/bin", "/bin" })
        if (const auto program = juce::File (folder).getChildFile (name); program.existsAsFile())
            return program;

    return {};
}

/** The program's output if it ran and succeeded, or else nothing. */
std::optional<juce::String> run (const juce::StringArray& command)
{
    juce::ChildProcess process;

    if (! process.start (command))
        return std::nullopt;

    // Read before the wait: a program that fills the pipe would otherwise never finish.
    const auto output = process.readAllProcessOutput();

    if (! process.waitForProcessToFinish (-1) || process.getExitCode() != 0)
        return std::nullopt;

    return output.trim();
}

// Types that need a block device are listed as a tab and the name, others with "nodev" before the
// tab, so an exact match finds the former only.
bool kernelMounts (const juce::String& type)
{
    juce::StringArray lines;
    lines.addLines (juce::File ("/proc/filesystems").loadFileAsString());
    return lines.contains ("\t" + type);
}

/** Lets the loop device go by itself once the file system that holds it open lets go. */
bool detachWhenClosed (const juce::String& device)
{
    const auto descriptor = open (device.toRawUTF8(), O_RDONLY | O_CLOEXEC);
    loop_info64 status {};
    // Reads the present status first, so that writing it back changes the one flag and nothing
    // else.
    auto done = descriptor >= 0 && ioctl (descriptor, LOOP_GET_STATUS64, &status) == 0;
    status.lo_flags |= LO_FLAGS_AUTOCLEAR;
    done = done && ioctl (descriptor, LOOP_SET_STATUS64, &status) == 0;

    if (descriptor >= 0)
        close (descriptor);

    return done;
}
} // namespace
#endif

// The source is left with a problem text, the mark of a Mount that holds nothing, so that only the
// new one unmounts.
Mount::Mount (Mount&& other) noexcept
    : mountPoint (std::move (other.mountPoint)),
      problem (std::exchange (other.problem, "moved away"))
{
}

Mount::~Mount()
{
#if JUCE_LINUX
    if (isMounted())
    {
        const auto path = mountPoint.getFullPathName().toRawUTF8();

        // A file that the code under test left open keeps the disk busy: take it away all the same.
        if (umount2 (path, 0) != 0)
            umount2 (path, MNT_DETACH);
    }
#endif
}

Mount Mount::bind ([[maybe_unused]] const juce::File& folder,
                   [[maybe_unused]] const juce::File& mountPoint)
{
    Mount mount;
    mount.mountPoint = mountPoint;

#if JUCE_LINUX
    if (::mount (folder.getFullPathName().toRawUTF8(), mountPoint.getFullPathName().toRawUTF8(),
                 nullptr, MS_BIND, nullptr)
        == 0)
        mount.problem = {};
    else
        mount.problem = "cannot bind-mount here (it takes root): "
                        + getErrorText ({ errno, std::generic_category() });
#else
    mount.problem = "bind mounts are made on Linux only";
#endif

    return mount;
}

Mount Mount::caseIgnoringDisk ([[maybe_unused]] const juce::File& image,
                               const juce::File& mountPoint)
{
    Mount mount;
    mount.mountPoint = mountPoint;

#if JUCE_LINUX
    // The kernel's FAT driver where there is one, or else exFAT in user space: both ignore case.
    const auto useFat = kernelMounts ("vfat");
    const auto format = findProgram (useFat ? "mkfs.vfat" : "mkfs.exfat");
    const auto losetup = findProgram ("losetup");
    const auto fuseMount = findProgram ("mount.exfat-fuse");

    // The user-space exFAT program is needed only where the kernel has no FAT.
    if (! format.existsAsFile() || ! losetup.existsAsFile()
        || (! useFat && ! fuseMount.existsAsFile()))
    {
        mount.problem = "no FAT or exFAT tools (dosfstools; exfatprogs and exfat-fuse)";
        return mount;
    }

    // 64 MiB. The file is extended to this size, not filled.
    constexpr std::uintmax_t imageSize = 64 * 1024 * 1024;
    std::error_code error;

    if (image.create().wasOk())
        std::filesystem::resize_file (toSystemPath (image), imageSize, error);
    else
        error = std::make_error_code (std::errc::io_error);

    // The order matters: the formatter takes the size of the disk from the image, which must have
    // been extended by now.
    if (error || mountPoint.createDirectory().failed()
        || ! run ({ format.getFullPathName(), image.getFullPathName() }))
    {
        mount.problem = "cannot make a disk image at " + image.getFullPathName();
        return mount;
    }

    // Prints the name of the device it took, such as /dev/loop0; `run` trims the line break so
    // that the name can be passed on.
    const auto device =
        run ({ losetup.getFullPathName(), "--find", "--show", image.getFullPathName() });

    if (! device)
    {
        mount.problem = "no loop device for the disk image (it takes root)";
        return mount;
    }

    const auto path = mountPoint.getFullPathName();
    const auto mounted =
        useFat ? ::mount (device->toRawUTF8(), path.toRawUTF8(), "vfat", 0, "utf8") == 0
               : run ({ fuseMount.getFullPathName(), *device, path }).has_value();

    // The flag is set after the mount on purpose. Before it, nothing else would hold the device
    // open, and closing the descriptor would already let it go. Once it is set, unmounting is
    // enough to free the device.
    if (mounted && detachWhenClosed (*device))
    {
        mount.problem = {};
        return mount;
    }

    // Mounted, but the flag could not be set: unmount first, as a device in use cannot be freed at
    // once.
    if (mounted)
        umount2 (path.toRawUTF8(), 0);

    // The device would otherwise stay taken after the test. The outcome is ignored, as a problem
    // is reported either way.
    std::ignore = run ({ losetup.getFullPathName(), "--detach", *device });
    mount.problem = "cannot mount the disk image";
#else
    mount.problem = "disks are mounted on Linux only";
#endif

    return mount;
}
