#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The neighbour's cat's letter on the road: the first run-in of the player shows it, once.
class catoMessagePickup : public engine::Component {
public:
    static constexpr std::string_view playerTag = "Player";

    engine::Ref<engine::GameObject> enableThis; // set in the scene: the message window
    bool onceDo = false;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
