#pragma once

#include "engine/objects/Transform.hpp"

namespace paw::engine {

// A UI rectangle laid out inside its parent's rectangle by anchors, pivot and size.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vector2 a) { anchorMin_ = a; }
    void setAnchorMax(Vector2 a) { anchorMax_ = a; }
    void setAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max; }
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 p) { pivot_ = p; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 s) { sizeDelta_ = s; }

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    enum class Axis { Horizontal, Vertical };
    void setSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void worldCorners(Vector3 out[4]) const;
    // A world-space point (screen pixels under an overlay canvas) inside the rotated rectangle.
    bool containsWorldPoint(Vector2 p) const;

    // The local position follows from the anchors; setting it moves the anchored position.
    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 p) override;

    // Size of the parent's rectangle; zero when the parent is not a UI object.
    Vector2 parentSize() const;

private:
    Vector2 anchorPoint() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    float z_ = 0;
};

} // namespace paw::engine
