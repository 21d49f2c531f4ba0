/*
 * Puts a test's function in front of each operation that changes the disk. The function is told
 * the kind of change and its target. If it returns an error, the caller gets that error and the
 * disk is left as it was; otherwise the real operation runs and its own result is returned.
 */
#pragma once

#include "presets/factory/FileOperations.h"

/** The real file system, with a call before every change. An error from it replaces the change. */
class InterceptedFiles final : public FileOperations
{
public:
    enum class Change
    {
        createFolder,
        /* Stands for both write and copy, as either gives a file its contents. */
        fill,
        rename,
        remove
    };

    using Interceptor = std::function<std::error_code (Change, const juce::File& target)>;

    /* Must hold a function: calling an empty std::function throws. */
    explicit InterceptedFiles (Interceptor interceptor) : before (std::move (interceptor)) {}

    std::error_code createFolder (const juce::File& folder) override
    {
        const auto error = before (Change::createFolder, folder);
        return error ? error : FileOperations::createFolder (folder);
    }

    std::error_code write (const juce::File& file, const juce::String& text) override
    {
        const auto error = before (Change::fill, file);
        return error ? error : FileOperations::write (file, text);
    }

    std::error_code copy (const Source& source, const juce::File& target) override
    {
        const auto error = before (Change::fill, target);
        return error ? error : FileOperations::copy (source, target);
    }

    std::error_code rename (const juce::File& source, const juce::File& target) override
    {
        /* Reports the new name, not the old one. */
        const auto error = before (Change::rename, target);
        return error ? error : FileOperations::rename (source, target);
    }

    std::error_code remove (const juce::File& file) override
    {
        const auto error = before (Change::remove, file);
        return error ? error : FileOperations::remove (file);
    }

private:
    Interceptor before;
};
