#pragma once

#include "support/Environment.h"

/** A new empty folder, deleted with everything in it when this goes. */
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    [[nodiscard]] const juce::File& get() const noexcept { return folder; }
    [[nodiscard]] juce::File operator/ (const juce::String& relativePath) const;

    /** Writes a file with exactly these bytes, and the folders that lead to it. */
    juce::File write (const juce::String& relativePath, const juce::String& text) const;

    /** Folders inside this one, and update servers on a loopback port that nobody listens on. */
    [[nodiscard]] Environment getEnvironment() const;

    /** The same for a folder that another process made. */
    [[nodiscard]] static Environment getEnvironment (const juce::File& made);

private:
    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};
