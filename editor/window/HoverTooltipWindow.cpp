#include "editor/window/HoverTooltipWindow.h"

#include "editor/window/ClickFocusKeeper.h"

juce::String HoverTooltipWindow::getTipFor (juce::Component& component)
{
    // The framework asks at every tick, and an empty answer takes down a tip on show.
    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown()
        || component.isCurrentlyBlockedByAnotherModalComponent() || ! component.isShowing()
        || ! isPointerInEditorWindow (component))
        return {};

    if (auto* client = dynamic_cast<juce::TooltipClient*> (&component))
        return client->getTooltip();

    return {};
}
