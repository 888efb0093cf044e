#pragma once

#include "engine/objects/Component.hpp"
#include "engine/ui/TextAnchor.hpp"

namespace paw::engine {

// Lines up the active children of its rectangle one after the other, keeping their sizes. Each
// child is anchored to the top-left corner. Runs after every update, or on demand.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    Padding padding() const { return padding_; }
    void setPadding(Padding p) { padding_ = p; }
    // Where the row (or column) sits inside the padded rectangle.
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { childAlignment_ = a; }
    // Whether its rectangle takes the length of its line of children (and padding) along the line,
    // so a scroll view can move over all of them. Its anchors must then not stretch along the line.
    bool fitsChildren() const { return fitsChildren_; }
    void setFitsChildren(bool on) { fitsChildren_ = on; }
    // Whether each child takes the room its scale draws it in, keeping its scale; else its size.
    bool usesChildScale() const { return usesChildScale_; }
    void setUsesChildScale(bool on) { usesChildScale_ = on; }
    // Whether children that would pass its inner length start a new line beside the last, lines
    // `spacing` apart; the alignment places each line and the block of lines.
    bool wrapsLines() const { return wrapsLines_; }
    void setWrapsLines(bool on) { wrapsLines_ = on; }

    void layout();
    void lateUpdate() override { layout(); }

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0;
    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool fitsChildren_ = false;
    bool usesChildScale_ = false;
    bool wrapsLines_ = false;
};

} // namespace paw::engine
