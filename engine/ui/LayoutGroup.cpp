/*
 * Measures the active UI children, splits them into lines, resizes the group if asked, then places
 * each child. Lengths and depths are read through lengthOf and depthOf, so the same steps serve
 * rows and columns.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace paw::engine {

void LayoutGroup::layout() {
    RectTransform* self = gameObject().rectTransform();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (Transform* t : self->children())
        if (auto* rt = t->gameObject().rectTransform(); rt && t->gameObject().activeSelf())
            children.push_back(rt);

    // Sizes are written back to the children unchanged; rooms are the space they take up. A
    // negative scale mirrors a child but takes the same room, hence the abs.
    std::vector<Vector2> sizes, rooms;
    for (RectTransform* rt : children) {
        Rect r = rt->rect();
        sizes.push_back({r.width, r.height});
        const Vector3 scale = usesChildScale_ ? rt->localScale() : Vector3::one();
        rooms.push_back({r.width * std::abs(scale.x), r.height * std::abs(scale.y)});
    }
    // Along the group's direction and across it.
    const auto lengthOf = [this](Vector2 v) { return vertical_ ? v.y : v.x; };
    const auto depthOf = [this](Vector2 v) { return vertical_ ? v.x : v.y; };
    const Vector2 padStart{padding_.left, padding_.top},
        pads{padding_.left + padding_.right, padding_.top + padding_.bottom};
    const Rect before = self->rect();
    const float room = lengthOf({before.width, before.height}) - lengthOf(pads);
    struct Line {
        size_t first, end;
        float length, depth;
    };
    std::vector<Line> lines;
    for (size_t i = 0; i < rooms.size(); ++i) {
        const float length = lengthOf(rooms[i]);
        // A line starts at -spacing so its first child adds no gap. With room 100, spacing 10 and
        // lengths 40, 40, 30, it grows to 40, then 90; 130 would not fit, so the third child opens
        // a new line.
        if (lines.empty() || (wrapsLines_ && lines.back().length + spacing_ + length > room))
            lines.push_back({i, i, -spacing_, 0});
        Line& line = lines.back();
        line.length += spacing_ + length;
        line.depth = std::max(line.depth, depthOf(rooms[i]));
        line.end = i + 1;
    }
    float total = 0, depth = lines.empty() ? 0 : -spacing_;
    for (const Line& line : lines) {
        total = std::max(total, line.length);
        depth += line.depth + spacing_;
    }
    if (fitsChildren_) {
        const Vector2 size = self->sizeDelta();
        self->setSizeDelta(vertical_ ? Vector2{size.x, total + pads.y} : Vector2{total + pads.x, size.y});
    }
    // Read again because fitting may just have changed the size.
    Rect area = self->rect();
    // Distances from the top-left corner, y growing downwards.
    const Vector2 inner = Vector2{area.width, area.height} - pads;
    // Treats the alignment as a 3 by 3 grid numbered row by row: 5 is column 2, row 1, giving 1
    // and 0.5.
    const Vector2 align{static_cast<float>(static_cast<int>(childAlignment_) % 3) / 2,
                        static_cast<float>(static_cast<int>(childAlignment_) / 3) / 2};
    float across = depthOf(padStart) + (depthOf(inner) - depth) * depthOf(align);
    for (const Line& line : lines) {
        float along = lengthOf(padStart) + (lengthOf(inner) - line.length) * lengthOf(align);
        for (size_t i = line.first; i < line.end; ++i) {
            RectTransform& rt = *children[i];
            const Vector2 s = rooms[i];
            const float side = across + (line.depth - depthOf(s)) * depthOf(align);
            const Vector2 topLeft = vertical_ ? Vector2{side, along} : Vector2{along, side};
            along += lengthOf(s) + spacing_;
            // With both anchors on one point the size delta is the size itself. The sizes were
            // measured earlier, while the old anchors still held.
            rt.setAnchors({0, 1}, {0, 1});
            rt.setSizeDelta(sizes[i]);
            Vector2 pivot = rt.pivot();
            // Anchored y grows upwards, hence the minus: top-left (10, 20), room 40 by 30 and a
            // centred pivot give (30, -35).
            rt.setAnchoredPosition({topLeft.x + pivot.x * s.x, -(topLeft.y + (1 - pivot.y) * s.y)});
        }
        across += line.depth + spacing_;
    }
}

} // namespace paw::engine
