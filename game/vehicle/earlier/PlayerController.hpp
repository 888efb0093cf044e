#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

// An earlier controller: a body pushed by the input axes that counts the pickups it meets.
class PlayerController : public engine::Component {
public:
    static constexpr std::string_view pickUpTag = "PickUp";
    static constexpr int pickupsForTheEnd = 5;

    // ---- set in the scene ----
    float maxSpeed = 10;
    float Acceleration = 10;
    float jump = 5;
    engine::Ref<engine::Text> countText, scoreText;
    engine::Ref<engine::GameObject> endPanel;

    int count = 0;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // The horizontal push of a physics step.
    virtual void drive(float horizontal, float vertical);
    void jumpWhenAsked();

private:
    void setCountText();
};

} // namespace paw
