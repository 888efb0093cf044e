#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "game/vehicle/course/UprightRecovery.hpp"

#include <string>

namespace paw::engine {
class Animator;
class BoxCollider2D;
} // namespace paw::engine

namespace paw {

// A chicken on the course that flaps off when the vehicle meets it; at home, the chick a friend
// sent as a prank, thrown into the trash bin.
class chickLogic : public engine::Component {
public:
    // ---- set in the scene ----
    float speedAnimation = 1;
    bool oRnotNormal = false;
    engine::Ref<engine::BoxCollider2D> leftL, rightL;
    engine::Ref<engine::GameObject> featherFx;
    engine::Ref<engine::Animator> animatorGet; // the inner one
    std::string keyDelete = "A";

    float turnWay = 0;
    UprightRecovery upright;
    bool onceD = false;
    bool onlyOnce = false;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void callThis();
    void byeBye();
    void setKeyToDelete(std::string key) { keyDelete = std::move(key); }
    void pointChickUp();

private:
    void intoTheBin();
};

} // namespace paw
