#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/World.hpp"

namespace paw {

// Spawns the four particle effects; each template carries its particles and a sound that plays
// as the effect appears.
class showSfxEffect : public engine::Component {
public:
    enum class sfxID { magicPoof = 1, SmokePuff = 2, electric = 3, confetti = 4 };

    engine::Prefab magicPoof;   // set in the scene
    engine::Prefab SmokePuff;   // set in the scene
    engine::Prefab electricSfx; // set in the scene
    engine::Prefab confettiSfx; // set in the scene; also for any id not listed

    void showSfxEffectCall(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
                           engine::Vector3 position);
    void showSfxEffectCallVolume(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
                                 engine::Vector3 position, float sfxVolume);
    void showSfxEffectCallDelayed(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
                                  engine::Vector3 position, float delay);

private:
    const engine::Prefab& templateFor(int sfxIdPass) const;
    // The effect's sound starts as the build ends, so its volume is set first.
    void spawn(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
               engine::Vector3 position, const float* volume);
};

} // namespace paw
