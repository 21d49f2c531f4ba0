#pragma once

#include "editor/pages/tutorial/TutorialBubble.h"

/** Dims the page and carries the bubble. Clicks beside what the bubble draws reach the page. */
class TutorialManager::Overlay final : public juce::Component
{
public:
    Overlay();

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;

    Bubble bubble;
};
