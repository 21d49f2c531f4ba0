/*
 * Fills the set from the file once, at construction, then writes the whole set back whenever a
 * property changes.
 */
#include "support/SettingsFile.h"

#include "support/AtomicFile.h"
#include "support/CheckedRead.h"
#include "support/PropertyValues.h"
#include "support/XmlReader.h"

namespace
{
constexpr auto rootTag = "PROPERTIES";
} // namespace

SettingsFile::SettingsFile (juce::File fileToUse) : file (std::move (fileToUse))
{
    const auto text = readCheckedText (file, SettingsFile::maximumSize);

    // Without text or the expected root the set stays empty. Restoring does not call
    // propertyChanged, so loading never writes the file.
    if (const auto root = text.has_value() ? parseXml (*text) : nullptr;
        root != nullptr && root->hasTagName (rootTag))
        restoreProperties (*this, *root);
}

void SettingsFile::propertyChanged()
{
    // With no file given, the values live in memory only.
    if (file == juce::File())
        return;

    const auto root = storeProperties (*this, rootTag);

    // A failed write leaves the file as it was, and this instance keeps its values.
    if (file.getParentDirectory().createDirectory().wasOk())
        static_cast<void> (writeAtomically (file, root->toString()));
}
