#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw {

// The wall guard of the tick tools: meeting the pet's body area raises the tools' out-of-bounds
// flags.
class limitObjectToWalls : public engine::Component {
public:
    static constexpr std::string_view wallTag = "SpeedUp";

    // ---- set in the scene ----
    bool moveDragTickIs = false;
    bool tickToolIs = false;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    void met(const engine::GameObject& other) const;
};

} // namespace paw
