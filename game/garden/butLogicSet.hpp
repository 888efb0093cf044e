#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Image;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw {

// A released butterfly: kept inside the garden by pushes from its bounds, caught by a "Player"
// collider (the net), which puts it back into stock.
class butLogicSet : public engine::Component {
public:
    static constexpr float boundsPush = 250;

    int butIDpass = 0;
    int butTYPEpass = 0;
    bool onceOnly = false;
    // ---- set in the template ----
    engine::Ref<engine::Transform> parentSet;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> spriteRenderer;
    engine::Ref<engine::Transform> transformIs;
    engine::Ref<engine::Rigidbody2D> body;

    void setButStuff(float butID, float xPos, float yPos, float butType);
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    void bounce(engine::Collider2D& other);
};

} // namespace paw
