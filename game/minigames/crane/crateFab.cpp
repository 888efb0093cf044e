/*
 * Keeps a spawn's worth, its bump sound and its pickedUp state. Touching a pickUp trigger sets
 * pickedUp, and landing on something tagged leafy clears it after a pause.
 */
#include "game/minigames/crane/crateFab.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/minigames/crane/CraneTags.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>

namespace paw {

void playUnlessPlaying(platform::AudioSourceComponent* source) {
    if (source && !source->isPlaying()) source->play();
}

void crateFab::start() {
    // Gives each spawn its own pitch: draws of 5 and 1 make 0.2 * 5 + 1 = 2.
    if (sfxHit)
        sfxHit->setPitch(0.2f * static_cast<float>(engine::Random::range(0, 11)) +
                         static_cast<float>(engine::Random::range(1, 3)));
}

void crateFab::onTriggerEnter2D(engine::Collider2D& other) {
    if (pickedUp || other.gameObject().tag() != craneTags::pickUp) return;
    pickedUp = true;
    cancelInvoke();
}

void crateFab::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject.tag() != craneTags::leafy) {
        playUnlessPlaying(sfxHit.get());
        return;
    }
    if (!pickedUp) return;
    // Each new leafy contact restarts the wait: contacts at 0 and 0.3 seconds clear pickedUp at
    // 0.8, not 0.5.
    cancelInvoke();
    invoke("pickedUpReset", 0.5f, [this] { pickedUp = false; });
}

void crateFab::setCrateValues(int quantityPass) {
    quantity = quantityPass;
    // A quantity of 5 reads "5x".
    if (texty) texty->setText(std::to_string(quantity) + "x");
}

} // namespace paw
