#pragma once

#include "browser/widgets/Icons.h"
#include "editor/widgets/VerdantinePathButton.h"

/** A line drawing that only labels something: it takes neither clicks nor the keyboard focus. */
class PassiveIcon final : public VerdantineOpenPathButton
{
public:
    PassiveIcon (juce::Path shape, int baseInset, UiScale scale, float opacity = 1.0f)
        : VerdantineOpenPathButton (std::move (shape), baseInset, scale)
    {
        setInterceptsMouseClicks (false, false);
        setWantsKeyboardFocus (false);
        setAccessible (false);
        setAlpha (opacity);
    }
};

/** The favourite mark, filled while highlighted. A click leaves the keyboard to the page. */
class HeartButton final : public VerdantineClosedPathButton
{
public:
    HeartButton (int baseInset, UiScale scale)
        : VerdantineClosedPathButton (icons::heart(), baseInset, scale)
    {
        setButtonText ("Favorite");
        setWantsKeyboardFocus (false);
    }
};
