/*
 * Builds the banks from the rows of the index, counting a bank's rows as it goes. The two fixed
 * banks are added first, without pictures and even if no row names them.
 */
#include "presets/library/BankList.h"

#include "presets/format/PresetPaths.h"
#include "presets/library/BankArtwork.h"
#include "presets/library/PresetIndex.h"

std::vector<std::shared_ptr<PresetBank>> listBanks (const PresetIndex& index,
                                                    const juce::File& root)
{
    std::vector<std::shared_ptr<PresetBank>> banks;
    // These pointers survive the growth of the vector, because it moves only the shared pointers
    // and not the banks.
    std::unordered_map<juce::String, PresetBank*> bankNamed;

    const auto addBank = [&] (const juce::String& name, const juce::Image& artwork)
    {
        banks.push_back (std::make_shared<PresetBank> (PresetBank { name, artwork }));
        bankNamed[name] = banks.back().get();
    };

    addBank (PresetBank::factoryName, {});
    addBank (PresetBank::userName, {});

    for (const auto row : index.bankGroups.sortByRank (index.rowsByName))
    {
        const auto& name = index.bankGroups.nameAt (row);

        // A picture is loaded just once, at the bank's first row.
        if (! bankNamed.contains (name))
            addBank (name, loadArtwork (fileAt (root, name)));

        ++bankNamed[name]->count;
    }

    return banks;
}
