#pragma once

#include "browser/widgets/VerticalViewport.h"
#include "editor/style/UiScale.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

/** Shows a set of tags as chips, optionally followed by a "+" chip, and reports clicks on them.

    Refilling the bag reuses its chips and deletes none, so a listener may do that in its callback.
    Message thread only.
*/
class TagBag final : public juce::Component
{
public:
    struct TagInfo
    {
        static constexpr std::uint32_t selected = 1;
        static constexpr std::uint32_t enabled = 4;
        static constexpr std::uint32_t removable = 8;
        static constexpr std::uint32_t plus = 16;
        static constexpr int noCount = -1;

        juce::String text;
        std::uint32_t flags = enabled;

        /** Higher keys come first; the text decides between equal ones. */
        int sortKey = 0;

        /** Shown after the text. */
        int count = noCount;

        [[nodiscard]] bool has (std::uint32_t flag) const noexcept { return (flags & flag) != 0; }
        [[nodiscard]] bool operator== (const TagInfo&) const = default;
    };

    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void tagClicked (TagBag&, const juce::String&) {}
        virtual void tagRemoveClicked (TagBag&, const juce::String&) {}
        virtual void addTagClicked (TagBag&) {}
    };

    enum class Layout
    {
        oneRow,
        wrapping
    };

    class TagComponent;

    TagBag (UiScale, Layout, bool showScrollBar, bool withPlusChip);
    ~TagBag() override;

    /** A tag with the very same text as an earlier one is left out. To add many, pass false and
        call finishAdding() at the end. */
    void addTag (TagInfo, bool sortAndLayout);
    void finishAdding();

    /** The chips follow with the next layout. */
    void clearTags();

    [[nodiscard]] int getNumTags() const noexcept { return static_cast<int> (tags.size()); }

    /** Takes this place and width, and the height that its rows then need. */
    void fitRowsInto (int x, int y, int width);
    [[nodiscard]] int getContentHeight() const noexcept { return contentHeight; }

    void addListener (Listener*);

    void resized() override;

private:
    [[nodiscard]] std::vector<TagComponent*> assignChips();

    UiScale uiScale;
    Layout layout;
    VerticalViewport viewport;
    std::vector<TagInfo> tags;
    std::unordered_set<juce::String> texts;
    std::vector<std::unique_ptr<TagComponent>> chips;
    std::unique_ptr<TagComponent> plusChip;
    int contentHeight = 0;
    juce::ListenerList<Listener> listeners;
};
