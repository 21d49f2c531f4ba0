/*
 * Joins the path to PELLUCIDOR_SOURCE_DIR, which may be absolute or relative to the working
 * directory.
 */
#include "tests/helpers/SourceFile.h"

juce::File getSourceFile (const juce::String& relativePath)
{
    return juce::File::getCurrentWorkingDirectory()
        .getChildFile (PELLUCIDOR_SOURCE_DIR)
        .getChildFile (relativePath);
}
