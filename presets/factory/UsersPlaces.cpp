/*
 * Tells whether a path touches the user's own places or holds them. The constructor builds a table
 * of known folders, each with a case-folded path, an identity or both, and the places below it as
 * lists of names. Both questions climb from the asked path through anyPlaceFrom, gather the names
 * they pass and compare these with the places of each known folder met on the way. A removal is
 * also checked against the folders above the root, and downwards for known folders mounted below
 * the path.
 */
#include "presets/factory/UsersPlaces.h"

#include "presets/factory/Paths.h"
#include "presets/format/PresetPaths.h"
#include "support/SystemCalls.h"

#include <algorithm>

namespace
{
// Both slashes part names and empty pieces are dropped, so "Banks//Lead\Soft" gives three names.
// anyPlaceFrom folds its names with the same function, or they would not compare equal.
juce::StringArray foldedNamesOf (const juce::String& relativePath)
{
    auto names = juce::StringArray::fromTokens (foldFileNameCase (relativePath), "/\\", "");
    names.removeEmptyStrings();
    return names;
}

// An empty start fits any names, which is how a place without names stands for its known folder.
// Whole names are compared: "user2" does not begin with "user".
bool beginsWith (const juce::StringArray& names, const juce::StringArray& start)
{
    if (names.size() < start.size())
        return false;

    for (int index = 0; index < start.size(); ++index)
        if (names[index] != start[index])
            return false;

    return true;
}
} // namespace

UsersPlaces::UsersPlaces (const FactoryFolders& folders)
    : root (resolveLinks (folders.presetRoot)),
      product (resolveLinks (folders.productFolder))
{
    // Unlike root, this keeps the last name unresolved, so the two differ when the preset root is
    // itself a link.
    const auto rootEntry = resolveParentLinks (folders.presetRoot);

    const auto insideTheRoot = { userBankName, favouritesFileName, featuredFileName,
                                 defaultPresetFolderName, presetCacheFileName };
    // The place without names is the folder itself: it has to stay, but with isInside false other
    // content in it may change.
    std::vector<Place> inRoot { { {}, false } };
    std::vector<Place> inProduct { { {}, false },
                                   { foldedNamesOf (legacyBackupFolderName), true } };

    for (const auto* name : insideTheRoot)
        inRoot.push_back ({ foldedNamesOf (name), true });

    // Removing the root's entry, even a link, would hide all that is inside.
    if (const auto relative = pathInside (rootEntry, product))
    {
        for (const auto& place : inRoot)
        {
            // With the root at "presets" in the product folder, its place "user" becomes
            // "presets", "user" here, and its place without names becomes "presets" alone.
            auto names = foldedNamesOf (*relative);
            names.addArray (place.names);
            inProduct.push_back ({ names, place.isInside });
        }
    }

    knownFolders.push_back (
        { foldFileNameCase (root.getFullPathName()), FileIdentity::of (root), inRoot });
    knownFolders.push_back (
        { foldFileNameCase (product.getFullPathName()), FileIdentity::of (product), inProduct });

    // What exists already is known by its identity, wherever a path to it comes from.
    auto existing = juce::Array { product.getChildFile (legacyBackupFolderName) };

    for (const auto* name : insideTheRoot)
        existing.add (root.getChildFile (name));

    // What does not exist yet has no identity and is found by its names instead. The empty path
    // matches no real one, and the single place without names covers everything below.
    for (const auto& file : existing)
        if (const auto identity = FileIdentity::ofEntry (file))
            knownFolders.push_back ({ {}, identity, { { {}, true } } });

    // When the root's entry is a link, the climb below does not meet the link itself, so it is
    // added here.
    if (const auto identity = FileIdentity::ofEntry (rootEntry))
        holdingTheRoot.insert (*identity);

    // The entry's parents are climbed as well, since a link may stand in quite another branch than
    // the folder it leads to.
    for (auto folder : { root, product, rootEntry.getParentDirectory() })
    {
        for (;; folder = folder.getParentDirectory())
        {
            if (const auto identity = FileIdentity::of (folder))
                holdingTheRoot.insert (*identity);

            if (folder.getParentDirectory() == folder)
                break;
        }
    }
}

bool UsersPlaces::contain (const juce::File& file) const
{
    // A folder above a place does not count here, since the place's names would have to begin the
    // rest, not the reverse.
    return anyPlaceFrom (file, [] (const juce::StringArray& rest, const Place& place)
                         { return place.isInside && beginsWith (rest, place.names); });
}

bool UsersPlaces::wouldBeLostWith (const juce::File& file) const
{
    const auto identity = FileIdentity::ofEntry (file);

    if (identity && holdingTheRoot.contains (*identity))
        return true;

    // A place is lost when the path is the place or a folder above it, or lies inside one that may
    // not change. For a place "user", removing the known folder (empty rest) or "user/a" loses it,
    // while "other" does not.
    const auto losesPlace = [] (const juce::StringArray& rest, const Place& place) {
        return beginsWith (place.names, rest) || (place.isInside && beginsWith (rest, place.names));
    };

    return anyPlaceFrom (file, losesPlace) || mountsAKnownFolder (file);
}

template <typename Test>
bool UsersPlaces::anyPlaceFrom (const juce::File& file, Test&& test) const
{
    juce::StringArray rest;

    // Every known folder lies at or below the root or the product folder, as every path asked
    // about.
    const auto isInside = [this] (const juce::File& folder)
    { return isAtOrBelow (folder, root) || isAtOrBelow (folder, product); };

    for (auto current = file;; current = current.getParentDirectory())
    {
        // Only the last name may still be a link, so it alone is asked about as an entry.
        const auto identity =
            current == file ? FileIdentity::ofEntry (current) : FileIdentity::of (current);
        const auto spelling = foldFileNameCase (current.getFullPathName());

        // Either match is enough: the identity finds a folder under another path, the spelling one
        // that does not exist yet. Two absent identities do not count as equal.
        for (const auto& known : knownFolders)
            if ((identity && identity == known.identity) || spelling == known.foldedPath)
                for (const auto& place : known.places)
                    if (test (rest, place))
                        return true;

        if (current.getParentDirectory() == current || ! isInside (current.getParentDirectory()))
            return false;

        // The climb goes upwards, so each name goes in front: from "a/b/c", rest is "c", then "b",
        // "c".
        rest.insert (0, foldFileNameCase (current.getFileName()));
    }
}

bool UsersPlaces::mountsAKnownFolder (const juce::File& folder) const
{
    const auto isKnown = [this] (const FileIdentity& identity)
    {
        return holdingTheRoot.contains (identity)
               || std::ranges::any_of (knownFolders, [&] (const KnownFolder& known)
                                       { return known.identity == identity; });
    };

    // A removal takes no link, so neither does this walk.
    if (folder.isSymbolicLink())
        return false;

    std::error_code error;

    for (std::filesystem::recursive_directory_iterator entry (toSystemPath (folder), error), end;
         ! error && entry != end; entry.increment (error))
    {
        std::error_code ignored;

        // A directory that is no link can still be a mount, so its identity is compared with the
        // known ones.
        if (isLink (*entry))
            entry.disable_recursion_pending();
        else if (entry->is_directory (ignored))
            if (const auto path = nameOf (entry->path()))
                if (const auto identity = FileIdentity::of (juce::File (*path));
                    identity && isKnown (*identity))
                    return true;
    }

    return false;
}
