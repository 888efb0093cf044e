#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "game/vehicle/course/UprightRecovery.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// The raccoon: it runs at the vehicle and, once, takes fuel from the tank.
class racoonSteel : public engine::Component {
public:
    // ---- set in the scene ----
    float removThisMuchGas = 0; // added to the tank: negative takes fuel
    int count = 0;
    float forceAddMoveCoon = 0; // running speed
    float speedAnimation = 1;
    bool oRnotNormal = false;
    engine::Ref<engine::GameObject> CoonFx;
    engine::Ref<engine::Animator> animatorGet;
    engine::Ref<engine::GameObject> racoonObject;
    float lerpy = 0.2f;

    float turnWay = 0;
    UprightRecovery upright;
    bool onceD = false;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void callThis();
    void byeBye();
    float returnGasAmount();
    void pointChickUp();

private:
    void stopAndGo(bool withEffect);
};

} // namespace paw
