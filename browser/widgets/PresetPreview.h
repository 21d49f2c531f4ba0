#pragma once

#include "browser/widgets/PresetSummary.h"
#include "browser/widgets/VerticalViewport.h"

#include <memory>
#include <optional>

/** A live miniature of the main page beside the summary of a preset. */
class PresetPreview final : public juce::Component
{
public:
    /** At scale 1. */
    struct Margins
    {
        float top;
        float bottom;
    };

    PresetPreview (std::unique_ptr<juce::Component> mainPage, Margins, UiScale);

    void setContent (PresetSummary::Content);

    /** The size of the real main page, at which the miniature is laid out before it is shrunk. */
    void setPreviewSize (int width, int height);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    UiScale uiScale;
    Margins margins;
    std::unique_ptr<juce::Component> miniature;
    juce::Rectangle<int> pageSize;
    juce::String shownName;
    std::optional<juce::String> shownBank;
    VerticalViewport viewport;
    PresetSummary summary;
};
