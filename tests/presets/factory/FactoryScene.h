#pragma once

#include "presets/factory/FactorySync.h"
#include "tests/helpers/InterceptedFiles.h"
#include "tests/helpers/Printers.h"
#include "tests/helpers/TemporaryFolder.h"
#include "tests/programs/InstallContent.h"

#include <gmock/gmock.h>

#include <map>

/** File contents by relative path, with forward slashes. */
using FileTree = std::map<std::string, std::string>;

/** A staging folder "Staging" and a product folder "Product" in a temporary folder. */
struct FactoryScene
{
    static constexpr auto version = "2.0b";

    void write (const juce::String& under, const FileTree& tree) const;

    /** Stages the files, and a valid manifest with these further members. */
    void stage (const juce::String& members, const FileTree& tree = {}) const;

    /** An old layout with user presets, and staged content that migrates it. */
    void stageMigration() const;

    /** Everything below a folder except the log and the version stamp. */
    [[nodiscard]] FileTree read (const juce::String& under) const;

    [[nodiscard]] juce::File getStamp() const;
    [[nodiscard]] juce::String readLog() const;

    FactorySyncResult run (FileOperations& = FileOperations::real(),
                           std::chrono::milliseconds lockTimeout = std::chrono::minutes (5)) const;

    /** Runs with the given kind of change failing for every target whose path ends so. */
    FactorySyncResult runFailing (InterceptedFiles::Change, const juce::String& pathEnding) const;

    static const FileTree oldLayout;
    static const FileTree migratedLayout;

    TemporaryFolder folder;
    FactoryFolders folders = installContent::foldersIn (folder.get());
    juce::String productName = installContent::productNameFor (folder.get());
    std::atomic<bool> cancel { false };
};
