#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw {

// The cup game's barrel: a crane prize that falls in stays there, inert and out of sight.
class cupGamePickUpDisabler : public engine::Component {
public:
    static constexpr std::string_view pickUpTag = "PickUp";

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
