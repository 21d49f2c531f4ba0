#include "editor/style/SystemFontFallback.h"

#if JUCE_WINDOWS
std::unique_ptr<SystemFontFallback> createSystemFontFallback (SystemFontFallback::Style)
{
    return nullptr;
}
#endif
