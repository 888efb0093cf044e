#pragma once

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAnchor.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace paw::engine {

// A label in a UI rectangle. With best fit on, the backend picks the largest size between the
// minimum and the maximum at which the string fits.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string s) { change(text_, std::move(s)); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { change(fontSize_, size); }
    bool resizeTextForBestFit() const { return bestFit_; }
    void setResizeTextForBestFit(bool on) { change(bestFit_, on); }
    int resizeTextMinSize() const { return minSize_; }
    void setResizeTextMinSize(int size) { change(minSize_, size); }
    int resizeTextMaxSize() const { return maxSize_; }
    void setResizeTextMaxSize(int size) { change(maxSize_, size); }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    // A clear outline colour draws no outline.
    Color outlineColor() const { return outlineColor_; }
    void setOutlineColor(Color c) { outlineColor_ = c; }
    // Tags such as <b> and <color=#ff0000> style the string instead of showing.
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool on) { change(richText_, on); }

    // Changes whenever something that shapes the lines changes, and differs between any two labels
    // alive or dead, so a painter can keep a label's layout until it does.
    uint64_t layoutRevision() const { return revision_; }

private:
    template <class T> void change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        revision_ = ++revisions_;
    }

    static inline uint64_t revisions_ = 0;
    uint64_t revision_ = ++revisions_;
    std::string text_;
    int fontSize_ = 14;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Color outlineColor_ = Color::clear();
    bool richText_ = true;
};

} // namespace paw::engine
