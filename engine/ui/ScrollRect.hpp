#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/DragHandler.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {

class RectTransform;

// A view onto content larger than itself: a drag moves the content, which always keeps covering
// the view along the axes where it is larger. Its own rectangle is the view.
class ScrollRect : public Component, public DragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    // Whether what lies under the view shows, and takes touches, only inside the view's rectangle.
    bool clipsContent() const { return clipsContent_; }
    void setClipsContent(bool on) { clipsContent_ = on; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge; 0 along an axis where
    // the content fits.
    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);

    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    // Rectangles of the view and the content in the content's parent space.
    Rect viewBounds() const;
    Rect contentBounds() const;

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool clipsContent_ = false;
    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;
    bool dragging_ = false;
};

} // namespace paw::engine
