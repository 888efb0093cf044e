#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <array>
#include <cstdint>

namespace paw::engine {
class SpriteRenderer;
}

namespace paw {

// An eaten creature bursts into pieces in its colour.
class explodeFab : public engine::Component {
public:
    static constexpr int pieces = 20;

    // ---- set in the scene ----
    engine::Prefab explodeObjectMake; // one piece
    engine::Ref<engine::SpriteRenderer> spriteRender;

    // The colour is four bytes, red, green, blue and alpha.
    void explodePlayer(engine::Vector3 playerPos, float playerSize, std::array<std::uint8_t, 4> spriteSet);
};

} // namespace paw
