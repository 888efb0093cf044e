#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class GameObject;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

class BaloonGenerator;

// One balloon of the balloon maker: blown up, pushed up once, popped by a tap.
class baloonLogic : public engine::Component {
public:
    static constexpr std::string_view cloudsTag = "Clouds";
    static constexpr float destroyDelay = 1;

    // ---- set in the scene ----
    engine::Ref<BaloonGenerator> baloonGen;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Camera> cam;
    float forceAdd = 0;
    engine::Ref<engine::GameObject> poofFx, baloonImg;

    bool once = false;
    bool addForce = false;
    engine::Vector2 random;

    // The inflating state has ended.
    void onCreatedBaloonDo();
    void destroyBaloon();

    void fixedUpdate() override;
    void onMouseDown() override;
};

} // namespace paw
