#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Collider2D;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

// A drop from the jug; one that lands on the pet slides off it and falls on.
class waterDropLogic : public engine::Component {
public:
    static constexpr std::string_view petTag = "Body";
    static constexpr float slideDelay = 0.05f;
    static constexpr float slideGravity = 0.8f;

    engine::Ref<engine::Rigidbody2D> dropRigidBody;
    engine::Ref<engine::Collider2D> disableThis;

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    void doThis();
};

} // namespace paw
