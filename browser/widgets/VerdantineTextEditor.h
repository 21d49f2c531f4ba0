#pragma once

#include "editor/style/UiScale.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** A text field whose font follows the UI scale. Message thread only. */
class VerdantineTextEditor final : public juce::TextEditor,
                                   private juce::AudioProcessorParameter::Listener,
                                   private juce::AsyncUpdater
{
public:
    explicit VerdantineTextEditor (UiScale, const juce::String& componentName = {});
    ~VerdantineTextEditor() override;

    /** For a field of one line, whose text would otherwise cling to its top. */
    void centreVertically();

    /** Replaces the text without telling the listeners, and shows it from its start: the base puts
        the caret, and the view, at the end of a line. */
    void showText (const juce::String&);

    void lookAndFeelChanged() override;
    void resized() override;

private:
    void parameterValueChanged (int, float) override;
    void parameterGestureChanged (int, bool) override {}
    void handleAsyncUpdate() override { followScale(); }
    void followScale();

    UiScale uiScale;
};
