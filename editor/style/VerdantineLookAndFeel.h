/*
 * Paints JUCE widgets in the colours of one scheme, which reach the screen along two paths.
 * `setColourScheme` copies the scheme into this object's JUCE colour table, where `findColour`
 * looks it up, and the linear slider's track also reads the stored scheme directly. A second
 * look-and-feel lives inside this one and is recoloured in the same call, so the two change
 * together. The table holds copies, so another scheme shows only after `setColourScheme` has run
 * again and the components have been told.
 */
#pragma once

#include "editor/style/BracketLookAndFeel.h"
#include "editor/style/ColourScheme.h"
#include "editor/style/UiScale.h"
#include "editor/style/ValueLookAndFeel.h"

/** The colours, fonts and drawing of the editor and the preset browser. Message thread only. */
class VerdantineLookAndFeel : public BracketLookAndFeel
{
public:
    /** The roles of the current ColourScheme, for `findColour`. */
    enum ColourIds
    {
        /* JUCE numbers its own widget colours from about 0x1000000, so a block that starts at
           0x20000000 stays clear of them in the table they share. The ids must stay distinct,
           because setting a colour under an id that is taken replaces the earlier one. */
        backgroundColourId = 0x20000000,
        foregroundColourId = 0x20000001,
        accentColourId = 0x20000002,
        secondaryAccentColourId = 0x20000003,
        waveformColourId = 0x20000004,
        textColourId = 0x20000005,
        meterClipColourId = 0x20000006,
        meterTopColourId = 0x20000007,
        meterMiddleColourId = 0x20000008,
        meterBottomColourId = 0x20000009,
        panelBackgroundColourId = 0x2000000a,
        meterStyle1ColourId = 0x2000000b,
        meterStyle2ColourId = 0x2000000c,
        meterStyle3ColourId = 0x2000000d,
        extraColour1Id = 0x2000000e,
        extraColour2Id = 0x2000000f,
        extraColour3Id = 0x20000010,
        extraColour4Id = 0x20000011,
        extraColour5Id = 0x20000012,
        foregroundAltColourId = 0x20000013,
        subtleFillColourId = 0x20000014,
        waveformFillColourId = 0x20000015,
        highlightColourId = 0x20000016,
        navBarBackgroundColourId = 0x20000017,
        backgroundShade1ColourId = 0x20000018,
        backgroundShade2ColourId = 0x20000019,
        backgroundShade3ColourId = 0x2000001a,
        statusGoodColourId = 0x2000001b,
        statusWarningColourId = 0x2000001c,
        statusErrorColourId = 0x2000001d
    };

    /** Starts with scheme 0. */
    explicit VerdantineLookAndFeel (UiScale);

    /** Repaints nothing: follow it with `sendLookAndFeelChange` on the top component. */
    void setColourScheme (int index);

    /* The object is a member, so the reference holds only while this look-and-feel lives, and a
       component that uses it has to let go first. `setColourScheme` gives it the shared widget
       colours and two tooltip colours, but none of the roles above. */
    [[nodiscard]] ValueLookAndFeel& getValueLookAndFeel() noexcept { return valueLookAndFeel; }

    /** See fonts::forName. */
    [[nodiscard]] static juce::Font
    getFontForName (const juce::String& typefaceName, const juce::String& style, float height);

    /** Halcyra for "Rododeve", bold Lato for "AvenirBold", otherwise regular Lato. */
    [[nodiscard]] static juce::Font getFont (const juce::String& name, float height);

    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getAlertWindowFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Font getPopupMenuFont() override;

    void drawScrollbar (juce::Graphics&,
                        juce::ScrollBar&,
                        int x,
                        int y,
                        int width,
                        int height,
                        bool isVertical,
                        int thumbStart,
                        int thumbSize,
                        bool isMouseOver,
                        bool isMouseDown) override;

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isOver, bool isDown) override;

    void
    fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    /* ComboBox takes ownership of the returned label, so this must not hand out a member or a
       shared object. */
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    /* JUCE passes the position in pixels, not as a proportion. The background is drawn before the
       thumb, whose filled face has to cover the track. */
    void drawLinearSlider (juce::Graphics&,
                           int x,
                           int y,
                           int width,
                           int height,
                           float position,
                           float minPosition,
                           float maxPosition,
                           juce::Slider::SliderStyle,
                           juce::Slider&) override;

    /* Works from the slider's own bounds. Of the area passed in, only the height counts, and only
       to centre a horizontal track. */
    void drawLinearSliderBackground (juce::Graphics&,
                                     int x,
                                     int y,
                                     int width,
                                     int height,
                                     float position,
                                     float minPosition,
                                     float maxPosition,
                                     juce::Slider::SliderStyle,
                                     juce::Slider&) override;

    /* Works from the slider's own bounds, so `position` is the only number passed in that matters. */
    void drawLinearSliderThumb (juce::Graphics&,
                                int x,
                                int y,
                                int width,
                                int height,
                                float position,
                                float minPosition,
                                float maxPosition,
                                juce::Slider::SliderStyle,
                                juce::Slider&) override;

    /* The proportion runs from 0 to 1. Both angles are ignored, because the value follows a
       SquareTrack and not an arc. */
    void drawRotarySlider (juce::Graphics&,
                           int x,
                           int y,
                           int width,
                           int height,
                           float proportion,
                           float startAngle,
                           float endAngle,
                           juce::Slider&) override;

    /* JUCE's tooltip window takes its size from here and passes that size on to `drawTooltip`, so
       both have to lay out the text alike. */
    juce::Rectangle<int> getTooltipBounds (const juce::String& text,
                                           juce::Point<int> screenPosition,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

private:
    UiScale uiScale;
    ValueLookAndFeel valueLookAndFeel;
    /* Kept after its colours are published, because `drawLinearSliderBackground` mixes the track
       colour with `scheme.background` while painting. */
    ColourScheme scheme;
};
