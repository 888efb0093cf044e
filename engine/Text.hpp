#pragma once

#include "engine/Graphic.hpp"
#include "engine/TextAnchor.hpp"

#include <string>

namespace paw::engine {

// A label in a UI rectangle. With best fit on, the backend picks the largest size between the
// minimum and the maximum at which the string fits.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string s) { text_ = std::move(s); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void setResizeTextForBestFit(bool on) { bestFit_ = on; }
    int resizeTextMinSize() const { return minSize_; }
    void setResizeTextMinSize(int size) { minSize_ = size; }
    int resizeTextMaxSize() const { return maxSize_; }
    void setResizeTextMaxSize(int size) { maxSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    // A clear outline colour draws no outline.
    Color outlineColor() const { return outlineColor_; }
    void setOutlineColor(Color c) { outlineColor_ = c; }
    // Tags such as <b> and <color=#ff0000> style the string instead of showing.
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool on) { richText_ = on; }

private:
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
