#include "engine/ui/UiRaycaster.hpp"

#include "engine/objects/EventSystem.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <tuple>

namespace paw::engine {

namespace {
bool hasRaycastTarget(const GameObject& o) {
    auto graphics = o.getComponents<Graphic>();
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const Graphic* g) { return g->enabled() && g->raycastTarget(); });
}
} // namespace

GameObject* UiRaycaster::topmostAt(World& world, Vector2 screenPoint) {
    GameObject* best = nullptr;
    std::tuple<bool, int, size_t, size_t> bestKey;
    size_t order = 0;
    world.forEachObject([&](GameObject& o) {
        ++order;
        if (!EventSystem::canReceive(o)) return;
        // Pre-order: a root canvas is met before everything it holds.
        if (auto* c = o.getComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) c->refresh();
        RectTransform* rt = o.rectTransform();
        if (!rt || !hasRaycastTarget(o)) return;
        Canvas* canvas = Canvas::rootOf(o);
        if (!canvas || !canvas->enabled()) return;
        if (!rt->containsWorldPoint(canvas->screenToWorldPoint(screenPoint).xy())) return;
        // A row scrolled out of its view is out of reach.
        if (const auto clip = DrawOrder::clipOf(o); clip && !clip->contains(screenPoint)) return;
        // As the painter draws: by sorting order, then by the sorting canvas's place, then in its tree.
        Canvas* sorting = Canvas::sortingOf(o);
        std::tuple key{canvas->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay,
                       sorting->sortingOrder(), world.hierarchyOrder(sorting->gameObject()), order};
        if (!best || key > bestKey) best = &o, bestKey = key;
    });
    return best;
}

} // namespace paw::engine
