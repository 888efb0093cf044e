/*
 * Replaces an eaten creature with a burst of tinted pieces at its position, each with a random
 * size and push, and then destroys itself. Without a piece prefab only the tinting, the move and
 * the destruction happen.
 */
#include "game/arena/explodeFab.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace paw {

void explodeFab::explodePlayer(engine::Vector3 playerPos, float playerSize,
                               std::array<std::uint8_t, 4> spriteSet) {
    // Bytes become shares of 1, so 255 gives 1 and 51 gives 0.2.
    const engine::Color colour{spriteSet[0] / 255.0f, spriteSet[1] / 255.0f, spriteSet[2] / 255.0f,
                               spriteSet[3] / 255.0f};
    if (spriteRender) spriteRender->setColor(colour);
    transform().setPosition(playerPos);
    if (explodeObjectMake)
        for (int i = 0; i < pieces; ++i) {
            const int a = engine::Random::range(1, 11);
            engine::GameObject& piece = world().instantiate(explodeObjectMake);
            // Half the creature's size plus a random fraction of it: size 2 with a = 4 gives 1 +
            // 0.5 = 1.5. A larger a makes a smaller piece.
            const float scale = playerSize * 0.5f + playerSize / static_cast<float>(a);
            piece.transform().setPosition(playerPos);
            piece.transform().setLocalScale({scale, scale, scale});
            piece.setActive(true);
            // The pieces are copies of the tinted one.
            if (auto* look = piece.getComponentInChildren<engine::SpriteRenderer>()) look->setColor(colour);
            // Sets the strength of the push: at 10 each axis gets between -5 and 5, along the
            // piece's own axes.
            const float c = static_cast<float>(engine::Random::range(5, 11));
            if (auto* body = piece.getComponent<engine::Rigidbody2D>())
                body->addRelativeForce(
                    {engine::Random::range(-0.5f, 0.5f) * c, engine::Random::range(-0.5f, 0.5f) * c});
        }
    world().destroy(gameObject());
}

} // namespace paw
