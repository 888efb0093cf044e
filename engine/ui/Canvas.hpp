#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <optional>

namespace paw::engine {

class Camera;

// The root of a UI tree. An overlay canvas fills the screen, so the world coordinates of the UI
// under it are screen pixels (origin bottom-left) whatever its scale factor; a camera canvas fills
// its camera's view; a world canvas stays where the scene put it.
class Canvas : public Component {
public:
    ~Canvas() override;

    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    // Higher orders are drawn later, on top.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // UI units per screen pixel; a CanvasScaler on the same object sets it from the screen.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera);
    // How far in front of its camera a camera canvas sits.
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float distance);

    bool isRootCanvas() const;
    // A canvas inside another that is drawn and hit-tested at its own sorting order, so part of a
    // screen can stand in front of a canvas its root is behind. Positions still follow the root.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }
    // Whether it orders its UI itself: a root, or a nested one that overrides the sorting.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
    // Fits a root screen-space canvas to the screen now; the event system calls it before hit-testing.
    void refresh();

    // The outermost canvas on or above an object: it decides how the object meets the screen.
    static Canvas* rootOf(const GameObject& object);
    // The canvas on or above an object whose sorting order places it: the nearest enabled one that
    // overrides the sorting, else the root.
    static Canvas* sortingOf(const GameObject& object);
    // Screen pixels to the world space of this canvas's UI, and back.
    Vector3 screenToWorldPoint(Vector2 screen) const;
    Vector2 worldToScreenPoint(Vector3 world) const;
    // A screen point in the local space of a transform under a canvas; none without a canvas.
    static std::optional<Vector2> screenPointToLocal(const Transform& space, Vector2 screen);

    void onEnable() override { refresh(); }
    void update() override { refresh(); }

private:
    void attached() override;
    // The camera that maps screen points for this canvas; null means screen pixels are world units.
    Camera* eventCamera() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    float planeDistance_ = 100;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
};

} // namespace paw::engine
