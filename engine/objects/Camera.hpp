#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ray.hpp"

#include <optional>

#include <string_view>

namespace paw::engine {

// An orthographic camera looking along +z and filling the screen. The game never turns a
// camera, so conversions use its position only.
class Camera : public Component {
public:
    ~Camera() override;

    // What the camera wipes before it draws: its background colour, or nothing (it draws over
    // what is there).
    enum class ClearFlags { SolidColor, Depth };
    // A picture the camera draws into instead of the screen.
    struct RenderTarget {
        int width = 0;
        int height = 0;
    };

    static constexpr std::string_view mainCameraTag = "MainCamera";
    // The first active, enabled camera on an object tagged "MainCamera", or null.
    static Camera* main();

    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float distance) { nearClipPlane_ = distance; }
    ClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(ClearFlags flags) { clearFlags_ = flags; }
    // Black until a scene sets one.
    Color backgroundColor() const { return backgroundColor_.value_or(Color::black()); }
    bool hasBackgroundColor() const { return backgroundColor_.has_value(); }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    const std::optional<RenderTarget>& targetTexture() const { return targetTexture_; }
    void setTargetTexture(std::optional<RenderTarget> target) { targetTexture_ = target; }
    // The target's size when the camera has one, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Screen points are pixels from the bottom-left; their z is the distance in front of the camera.
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    // Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right.
    Vector3 worldToViewportPoint(Vector3 world) const;
    // Starts on the near plane under the screen point.
    Ray screenPointToRay(Vector2 screen) const;

private:
    void attached() override;

    float orthographicSize_ = 5;
    float nearClipPlane_ = 0.3f;
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    std::optional<Color> backgroundColor_;
    std::optional<RenderTarget> targetTexture_;
};

} // namespace paw::engine
