#pragma once

#include <juce_core/juce_core.h>

/*  The product's settings, shared by every instance on the machine, in the framework's XML
    properties format: a PROPERTIES element with a VALUE element for each key, holding the value in
    its "val" attribute or, when it is XML, as its child.

    The file is read once, through the checked read, when this is made. A file that is damaged, or
    too large or too deep to be settings, gives no values and is replaced at the next change. Each
    change is written at once, atomically. Message thread.
*/
class SettingsFile final : public juce::PropertySet
{
public:
    explicit SettingsFile (juce::File);

    [[nodiscard]] const juce::File& getFile() const noexcept { return file; }

    /** Far above a few keys, and read in a millisecond. */
    static constexpr juce::int64 maximumSize = juce::int64 { 256 } * 1024;

private:
    void propertyChanged() override;

    const juce::File file;

    JUCE_DECLARE_NON_COPYABLE (SettingsFile)
};
