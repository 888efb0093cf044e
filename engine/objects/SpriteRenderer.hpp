#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"

#include <cstddef>
#include <string>
#include <tuple>

namespace paw::engine {

// A sprite in the world, centred on its object. Sprites are names until the asset layer gives
// them pixels, so the scene sets the size in world units.
class SpriteRenderer : public Component {
public:
    ~SpriteRenderer() override;

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Higher orders are drawn later; within one order, nearer (smaller z) is drawn later.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    Vector2 size() const { return size_; }
    void setSize(Vector2 s) { size_ = s; }

    // The world-space box around the sprite after its object's position, rotation and scale.
    Rect bounds() const;

    // Sprites are drawn in the order of this key, lowest first: sorting order, then farther first,
    // then hierarchy order.
    std::tuple<int, float, size_t> drawKey() const;
    // The topmost shown sprite whose bounds hold a world point, in draw order.
    static GameObject* topmostAt(const World& world, Vector2 worldPoint);

private:
    void attached() override;

    std::string sprite_;
    Color color_ = Color::white();
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 size_{1, 1};
};

} // namespace paw::engine
