#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Image;
class Transform;
} // namespace paw::engine

namespace paw {

// A node of the secrets map: grey while its secret is locked, and a tap (not a drag of the map)
// opens the secret's window or the buy-or-try window.
class nodeSecretLogic : public engine::Component {
public:
    static constexpr float dragLimit = 11;
    static constexpr engine::Color lockedTint{145 / 255.0f, 145 / 255.0f, 145 / 255.0f, 1};

    // Set in the scene.
    int number = 0;
    engine::Ref<engine::Image> Imagy;
    engine::Ref<engine::GameObject> windowShowSecret, youCanBuyOrTry;
    engine::Ref<engine::Transform> recty;

    float yDown = 0, yUp = 0;

    void onEnable() override { callThisToCheckNodeOnBuy(); }
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void onCLickNode();
    void callThisToCheckNodeOnBuy();

private:
    bool unlocked() const;
    float contentX() const;
};

} // namespace paw
