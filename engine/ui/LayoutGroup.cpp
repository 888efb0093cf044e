#include "engine/ui/LayoutGroup.hpp"

#include "engine/ui/RectTransform.hpp"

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

    std::vector<Vector2> sizes, rooms;
    float total = 0;
    for (RectTransform* rt : children) {
        Rect r = rt->rect();
        sizes.push_back({r.width, r.height});
        const Vector3 scale = usesChildScale_ ? rt->localScale() : Vector3::one();
        rooms.push_back({r.width * std::abs(scale.x), r.height * std::abs(scale.y)});
        total += (vertical_ ? rooms.back().y : rooms.back().x) + (rooms.size() > 1 ? spacing_ : 0);
    }
    if (fitsChildren_) {
        const Vector2 size = self->sizeDelta();
        self->setSizeDelta(vertical_ ? Vector2{size.x, total + padding_.top + padding_.bottom}
                                     : Vector2{total + padding_.left + padding_.right, size.y});
    }
    Rect area = self->rect();
    // Distances from the top-left corner, y growing downwards.
    Vector2 inner{area.width - padding_.left - padding_.right, area.height - padding_.top - padding_.bottom};
    Vector2 align{static_cast<float>(static_cast<int>(childAlignment_) % 3) / 2,
                  static_cast<float>(static_cast<int>(childAlignment_) / 3) / 2};
    float along =
        vertical_ ? padding_.top + (inner.y - total) * align.y : padding_.left + (inner.x - total) * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& rt = *children[i];
        Vector2 s = rooms[i];
        Vector2 topLeft = vertical_ ? Vector2{padding_.left + (inner.x - s.x) * align.x, along}
                                    : Vector2{along, padding_.top + (inner.y - s.y) * align.y};
        along += (vertical_ ? s.y : s.x) + spacing_;
        rt.setAnchors({0, 1}, {0, 1});
        rt.setSizeDelta(sizes[i]);
        Vector2 pivot = rt.pivot();
        rt.setAnchoredPosition({topLeft.x + pivot.x * s.x, -(topLeft.y + (1 - pivot.y) * s.y)});
    }
}

} // namespace paw::engine
