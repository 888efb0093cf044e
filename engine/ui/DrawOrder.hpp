#pragma once

#include "engine/math/Math.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace paw::engine {

class Camera;
class Canvas;
class GameObject;
class RectTransform;
class SpriteRenderer;
class World;

// The order the screen is painted in, for the painter and for the state dump: world sprites by
// their draw key, then the canvases (world and camera canvases first, overlays on top, each group
// in sorting order, ties in hierarchy order), and within a canvas its tree in hierarchy order.
class DrawOrder {
public:
    // Each canvas that sorts on its own, with the root that places it, in paint order. With a
    // `target` camera only the canvases drawn into its picture, else those of the screen.
    static std::vector<std::pair<Canvas*, Canvas*>> canvases(World& world, const Camera* target = nullptr);
    // The shown sprites: lower sorting orders first and, within an order, farther (larger z) first;
    // two on one object in the order they were added.
    static std::vector<SpriteRenderer*> sprites(const World& world);
    // A nested canvas that sorts apart is painted with its own group, not inside its parent's tree.
    static bool sortsApart(const GameObject& object);
    // Every active object the screen paints, in order.
    static std::vector<const GameObject*> objects(World& world);

    // An element's rectangle in screen pixels (origin bottom-left), around its corners: a UI
    // element under its root canvas, or a sprite through the camera that shows it. None for other objects.
    static std::optional<Rect> screenRectOf(const GameObject& object);
    // Where an element under scroll views that clip their content can show, in screen pixels: the
    // part of the screen all their views share. None when no such view holds it.
    static std::optional<Rect> clipOf(const GameObject& object);
    // A view's own rectangle on the screen when it clips what lies under it.
    static std::optional<Rect> clipRectOfView(const GameObject& view);
    // The part both share, empty (zero width or height) when they do not meet.
    static Rect overlap(const Rect& a, const Rect& b);
    // The camera that shows a world object: one that a group above the object holds as its own
    // (a game seen through its own view, as the crane), the nearest if more, else the main camera.
    static const Camera* cameraOf(const GameObject& object);
    static Rect screenRectOf(const SpriteRenderer& sprite, const Camera& camera);
    // Screen pixels per UI unit of an element placed by its root canvas, measured along its left
    // edge, which keeps its length when the rect turns.
    static float pixelsPerUnit(const RectTransform& rt, const Canvas& root);
    // Both of the above for an element under that root canvas, from one walk up its parents.
    struct Placed {
        Rect rect;
        float pixelsPerUnit;
    };
    static Placed placeOf(const RectTransform& rt, const Canvas& root);
};

} // namespace paw::engine
