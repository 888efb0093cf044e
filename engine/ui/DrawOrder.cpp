/*
 * Works out what is painted after what, and where on the screen it lands. canvases() and sprites()
 * each pair their entries with sort keys, sort by them and strip the keys; objects() joins the
 * two, sprites first, and walks each canvas's tree through addTree(). The rectangle queries place
 * UI elements through their root canvas and sprites through a camera. The class itself stores
 * nothing, so each answer is worked out afresh from the world as it stands.
 */
#include "engine/ui/DrawOrder.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <tuple>

namespace paw::engine {

namespace {
// The camera whose picture a canvas is drawn into; null for the screen.
const Camera* pictureOf(const Canvas& canvas) {
    const Camera* camera = canvas.worldCamera();
    return canvas.renderMode() == Canvas::RenderMode::ScreenSpaceCamera && camera && camera->targetTexture()
               ? camera
               : nullptr;
}

// Lists a parent before its children, so children paint over it. An object without a rect
// transform is left out, but its children are still walked. The sortsApart() test is made on
// children and not on the starting object: a canvas that sorts apart is skipped here with its
// whole subtree, yet is walked when objects() starts from it.
void addTree(const GameObject& object, std::vector<const GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    if (object.rectTransform()) out.push_back(&object);
    for (size_t i = 0; i < object.childCount(); ++i)
        if (const GameObject& child = object.child(i); child.activeInHierarchy() && !DrawOrder::sortsApart(child))
            addTree(child, out);
}

// The screen rectangle round an element's world corners.
Rect aroundCorners(const Vector3 (&corners)[4], const Canvas& root) {
    // Both bounds start at a real corner and then grow, because in a turned rectangle any corner
    // may be the outermost one.
    Vector2 lo = root.worldToScreenPoint(corners[0]), hi = lo;
    for (const Vector3& c : corners) {
        const Vector2 p = root.worldToScreenPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Measured along the left edge, from its bottom corner to its top one.
float perUnit(const Vector3 (&corners)[4], float height, const Canvas& root) {
    // A rect 50 units high whose left edge spans 100 pixels gives 2. A height of zero cannot be
    // divided by, so the canvas's own scale stands in.
    return height > 0 ? Vector2::distance(root.worldToScreenPoint(corners[0]), root.worldToScreenPoint(corners[1])) /
                            height
                      : root.scaleFactor();
}
} // namespace

std::vector<std::pair<Canvas*, Canvas*>> DrawOrder::canvases(World& world, const Camera* target) {
    using Key = std::tuple<bool, int, size_t>;
    // false sorts before true, so overlays come last whatever their sorting order: {false, 5, 9}
    // is painted before {true, 0, 1}.
    std::vector<std::pair<Key, std::pair<Canvas*, Canvas*>>> sorted;
    for (Canvas* canvas : world.canvases.items()) {
        const GameObject& o = canvas->gameObject();
        // An object's first canvas is the one that counts, as getComponent finds it.
        if (!canvas->enabled() || !o.activeInHierarchy() || o.getComponent<Canvas>() != canvas ||
            !canvas->sortsOnItsOwn())
            continue;
        // A nested canvas is placed on the screen by its root.
        Canvas* root = Canvas::rootOf(o);
        // The root's picture decides, also for a nested canvas. With a null target this keeps the
        // canvases drawn to the screen and drops those whose camera has a target texture.
        if (!root->enabled() || pictureOf(*root) != target) continue;
        bool overlay = root->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        sorted.push_back({{overlay, canvas->sortingOrder(), world.hierarchyOrder(o)}, {canvas, root}});
    }
    // Only the keys are compared, so pointer values never decide the paint order.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<Canvas*, Canvas*>> out;
    out.reserve(sorted.size());
    for (const auto& entry : sorted)
        out.push_back(entry.second);
    return out;
}

// A disabled nested canvas does not split the tree: its elements stay in the walk of the canvas
// above.
bool DrawOrder::sortsApart(const GameObject& object) {
    auto* canvas = object.getComponent<Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting() && !canvas->isRootCanvas();
}

std::vector<SpriteRenderer*> DrawOrder::sprites(const World& world) {
    std::vector<std::pair<std::tuple<std::tuple<int, float, size_t>, size_t>, SpriteRenderer*>> sorted;
    // The list's length before each push serves as a running number. It settles equal draw keys,
    // since std::sort alone does not keep equal entries in order.
    for (SpriteRenderer* s : world.spriteRenderers.items())
        if (s->enabled() && s->gameObject().activeInHierarchy()) sorted.push_back({{s->drawKey(), sorted.size()}, s});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SpriteRenderer*> out;
    out.reserve(sorted.size());
    for (const auto& entry : sorted)
        out.push_back(entry.second);
    return out;
}

std::vector<const GameObject*> DrawOrder::objects(World& world) {
    std::vector<const GameObject*> out;
    // Without a main camera no sprite is listed. Only neighbouring repeats are merged: sprites on
    // objects A, A, B, A give A, B, A.
    if (Camera::main())
        for (const SpriteRenderer* s : sprites(world))
            if (out.empty() || out.back() != &s->gameObject()) out.push_back(&s->gameObject());
    for (const auto& [canvas, root] : canvases(world)) {
        root->refresh();
        addTree(canvas->gameObject(), out);
    }
    return out;
}

std::optional<Rect> DrawOrder::screenRectOf(const GameObject& object) {
    // An object with a rect transform is settled here, even if it also has a sprite: without a
    // root canvas it gets no rectangle.
    if (const RectTransform* rt = object.rectTransform()) {
        const Canvas* canvas = Canvas::rootOf(object);
        if (!canvas) return std::nullopt;
        Vector3 corners[4];
        rt->worldCorners(corners);
        return aroundCorners(corners, *canvas);
    }
    const auto* sprite = object.getComponent<SpriteRenderer>();
    const Camera* camera = cameraOf(object);
    if (!sprite || !camera) return std::nullopt;
    return screenRectOf(*sprite, *camera);
}

std::optional<Rect> DrawOrder::clipRectOfView(const GameObject& view) {
    const auto* scroll = view.getComponent<ScrollRect>();
    if (!scroll || !scroll->enabled() || !scroll->clipsContent()) return std::nullopt;
    return screenRectOf(view);
}

// Starts at the parent, so a view does not clip itself. Each clipping view further up narrows the
// result. Views that do not meet leave a rectangle of zero size, which means nothing shows;
// nullopt means nothing clips.
std::optional<Rect> DrawOrder::clipOf(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* view = object.parent(); view; view = view->parent())
        if (const std::optional<Rect> own = clipRectOfView(*view)) clip = clip ? overlap(*clip, *own) : *own;
    return clip;
}

Rect DrawOrder::overlap(const Rect& a, const Rect& b) {
    // Spans 0..10 and 6..20 give left 6 and width 4. Spans 0..10 and 15..20 would give 10 - 15 =
    // -5, which is raised to 0.
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    return {left, bottom, std::max(0.0f, std::min(a.xMax(), b.xMax()) - left),
            std::max(0.0f, std::min(a.yMax(), b.yMax()) - bottom)};
}

const Camera* DrawOrder::cameraOf(const GameObject& object) {
    if (!World::exists()) return nullptr;
    // A scene has a camera or two: looking them over is cheaper than searching the tree.
    const Camera* nearest = nullptr;
    // Steps count from the object up to the group that holds the camera, the object itself being
    // step 0. The walk stops once it can no longer beat the best so far, so on a tie the camera
    // listed first stays.
    size_t nearestSteps = 0;
    for (const Camera* c : World::current().cameras.items()) {
        const GameObject& holder = c->gameObject();
        // A camera without a parent belongs to no group, so it can only be returned as the main
        // camera.
        if (!c->enabled() || !holder.activeInHierarchy() || c->targetTexture() || !holder.parent()) continue;
        size_t steps = 0;
        for (const GameObject* o = &object; o && (!nearest || steps < nearestSteps); o = o->parent(), ++steps)
            if (o == holder.parent()) {
                nearest = c;
                nearestSteps = steps;
                break;
            }
    }
    return nearest ? nearest : Camera::main();
}

Rect DrawOrder::screenRectOf(const SpriteRenderer& sprite, const Camera& camera) {
    const Rect bounds = sprite.bounds();
    const Vector2 lo = camera.worldToScreenPoint({bounds.x, bounds.y}).xy();
    const Vector2 hi = camera.worldToScreenPoint({bounds.xMax(), bounds.yMax()}).xy();
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float DrawOrder::pixelsPerUnit(const RectTransform& rt, const Canvas& root) {
    Vector3 corners[4];
    rt.worldCorners(corners);
    // The height is in the element's local units while the corners are in world space, so the
    // ratio takes in the scaling between the two.
    return perUnit(corners, rt.rect().height, root);
}

DrawOrder::Placed DrawOrder::placeOf(const RectTransform& rt, const Canvas& root) {
    Vector3 corners[4];
    rt.worldCorners(corners);
    return {aroundCorners(corners, root), perUnit(corners, rt.rect().height, root)};
}

} // namespace paw::engine
