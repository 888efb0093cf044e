#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Zaru's figure on a screen: its own animations, and a tap on it (collider tagged "zaru") hides it.
class animationScriptZaru : public engine::Component {
public:
    static constexpr std::string_view zaruTag = "zaru";

    void ZaruFly() { fire("fly"); }
    void ZaruHappy() { fire("happy"); }
    void zaruPoked() { fire("poke"); }
    void onPointerDown(const engine::PointerEvent& event) override;

private:
    void fire(std::string_view trigger);
};

// A button that sends Zaru away when it is there.
class moveZaruAway : public engine::Component {
public:
    void onClickMoveZaruIfActive();
};

} // namespace paw
