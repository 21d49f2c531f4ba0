#pragma once

#include "presets/factory/FactoryFolders.h"
#include "support/FileIdentity.h"

#include <set>

/** The user's own places in and beside the preset root: the root, its User bank, the marks of
    favourites and featured authors, the cache, the default preset and the backup of an older
    layout. They are recognised by what a path leads to, never by how it is spelled.

    A place that exists is known by its identity, and so is the folder that holds it, since a bind
    mount, a hard link or a disk that ignores case gives it other paths. Below a folder known so,
    or spelled as one in any case, the rest of the path is compared with the places' names in any
    case, since the disk may ignore case and the place may not be there yet. No factory content
    has a reason to name one of them in another case, so that counts on every disk.

    Reads the disk when made and at each question; any one thread.
*/
class UsersPlaces
{
public:
    explicit UsersPlaces (const FactoryFolders&);

    /** Whether a change at the path, resolved up to its last name, would change a place of the
        user's: it is one or lies inside one. */
    [[nodiscard]] bool contain (const juce::File&) const;

    /** Whether removing what is at the path, resolved up to its last name, would remove one, or
        the root, or a folder that holds them, also through a folder mounted below it. */
    [[nodiscard]] bool wouldBeLostWith (const juce::File&) const;

private:
    struct Place
    {
        juce::StringArray names; ///< From the folder that it is known by; none for that itself.
        bool isInside = true;    ///< Nothing at or below it may change; else it may only stay.
    };

    struct KnownFolder
    {
        juce::String foldedPath; ///< Empty for a place known by its identity alone.
        std::optional<FileIdentity> identity;
        std::vector<Place> places;
    };

    template <typename Test>
    [[nodiscard]] bool anyPlaceFrom (const juce::File&, Test&&) const;

    [[nodiscard]] bool mountsAKnownFolder (const juce::File& folder) const;

    const juce::File root, product;
    std::vector<KnownFolder> knownFolders;
    std::set<FileIdentity> holdingTheRoot; ///< The root, the product folder and all above them.
};
