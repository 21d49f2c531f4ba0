#pragma once

#include "support/FileIdentity.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <system_error>

/** Every change that the installation makes to the disk.

    Unlike the framework's operations, these say which error stopped them, and a rename never turns
    into a copy. The five single steps are virtual so that a test can fail or stop at any of them.
    A write or copy that would pass the process's file-size limit fails before it begins, with
    std::errc::file_too_large. A link at a target is replaced, not written through: the plan
    judged where the target is by its folder alone.
*/
class FileOperations
{
public:
    virtual ~FileOperations() = default;

    /** The real file system. Holds no state; any thread. */
    static FileOperations& real();

    /** Creates missing parents too; an existing folder is no error. */
    [[nodiscard]] virtual std::error_code createFolder (const juce::File&);
    [[nodiscard]] virtual std::error_code write (const juce::File&, const juce::String& text);
    /** What a copy reads. Without a folder, the file is opened as any program opens it, through
        links. With one, it is opened once, without following a link at its name, and read only if
        what was opened is a regular file inside that folder and, where its identity is given, the
        very file that was found there before: another user may change the folder at any moment.
    */
    struct Source
    {
        juce::File file;
        std::optional<juce::File> within;
        std::optional<FileIdentity> identity;
    };

    /** The target must not exist. */
    [[nodiscard]] virtual std::error_code copy (const Source&, const juce::File& target);
    /** Replaces a file at the target in one step. */
    [[nodiscard]] virtual std::error_code rename (const juce::File& source,
                                                  const juce::File& target);
    /** Removes a file, a link or an empty folder; a missing one is no error. */
    [[nodiscard]] virtual std::error_code remove (const juce::File&);

    /** Removes all it can without following links, and returns the first error. */
    [[nodiscard]] std::error_code removeRecursively (const juce::File&);

    struct ReplaceError
    {
        std::error_code error;
        bool whileRenaming = false; ///< The new content was complete but could not take its place.
    };

    /** These leave the target as it was or complete, whenever they fail or the process dies. The
        temporary file has a fixed name, so the next attempt clears away what a dead one left.
    */
    [[nodiscard]] ReplaceError replaceWithCopy (const Source&, const juce::File& target);
    [[nodiscard]] ReplaceError replaceWithText (const juce::File& target, const juce::String& text);

private:
    ReplaceError replace (const juce::File& target,
                          const std::function<std::error_code (const juce::File&)>& fill);
};
