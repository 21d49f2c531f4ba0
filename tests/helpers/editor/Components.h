#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>
#include <typeinfo>
#include <vector>

/*  Finding and working components as a user would: only what is visible counts. What is missing or
    cannot be reached throws, which fails the test.
*/

/** The visible components of this type below the root, in their order from back to front. */
template <typename Type>
[[nodiscard]] std::vector<Type*> findAll (juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (! child->isVisible())
            continue;

        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        const auto below = findAll<Type> (*child);
        found.insert (found.end(), below.begin(), below.end());
    }

    return found;
}

/** A button's or a label's text; of anything else, its name. */
[[nodiscard]] juce::String getShownText (const juce::Component&);

/** The frontmost one with this text, or with any text if none is given. May be null. */
template <typename Type>
[[nodiscard]] Type* findIfShown (juce::Component& root, const juce::String& text = {})
{
    Type* frontmost = nullptr;

    for (auto* candidate : findAll<Type> (root))
        if (text.isEmpty() || getShownText (*candidate) == text)
            frontmost = candidate;

    return frontmost;
}

template <typename Type>
[[nodiscard]] Type& findShown (juce::Component& root, const juce::String& text = {})
{
    if (auto* found = findIfShown<Type> (root, text))
        return *found;

    throw std::runtime_error (std::string ("No ") + typeid (Type).name()
                              + " is shown with the text " + text.quoted().toStdString());
}

/** Whether a click in the middle of the component would reach it or one of its children. */
[[nodiscard]] bool isReachable (juce::Component&);

/** A click, or if the points differ a drag, straight to the target. Delivers no messages. */
void pressAndRelease (juce::Component& target, juce::Point<int> from, juce::Point<int> to);

/** Clicks the middle of a reachable component, and delivers the messages that follow. */
void click (juce::Component&);

/** Clicks the frontmost button with this text. */
void clickButton (juce::Component& root, const juce::String& text);
