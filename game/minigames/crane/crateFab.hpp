#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Rigidbody2D;
class Text;
} // namespace paw::engine
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// What a crane spawn is worth: a coin or XP crate, a fuel can, a rock or an item.
class crateFab : public engine::Component {
public:
    static constexpr int coinsID = 1;
    static constexpr int xpID = -69;
    static constexpr int fuelID = -11;

    engine::Ref<platform::AudioSourceComponent> sfxHit;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::Text> texty; // the quantity, on crates
    bool pickedUp = false;
    int quantity = 0;
    int crateID = 0;
    bool isXp = false;

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void setCrateValues(int quantityPass);
    void setIsXp() { isXp = true; }
    void setItemValues(int crateIDPass) { crateID = crateIDPass; }
    int getQuantity() const { return quantity; }
    int getCrateID() const { return crateID; }
    bool isXpGet() const { return isXp; }
};

// Plays a source's sound unless it already plays: a bump on a bump should not stutter.
void playUnlessPlaying(platform::AudioSourceComponent* source);

} // namespace paw
