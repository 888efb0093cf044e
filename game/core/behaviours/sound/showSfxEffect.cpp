/*
 * Turns an effect id into a template and builds an instance of it with the given parent, scale and
 * position. The three public calls all end in spawn: one leaves the template's volume alone, one
 * passes its own, and one waits first in a sequence.
 */
#include "game/core/behaviours/sound/showSfxEffect.hpp"

#include "engine/objects/Transform.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

const engine::Prefab& showSfxEffect::templateFor(int sfxIdPass) const {
    // An id outside the enum is legal here and falls to the default, so 4 and 9 both give
    // confetti.
    switch (static_cast<sfxID>(sfxIdPass)) {
    case sfxID::magicPoof:
        return magicPoof;
    case sfxID::SmokePuff:
        return SmokePuff;
    case sfxID::electric:
        return electricSfx;
    default:
        return confettiSfx;
    }
}

void showSfxEffect::spawn(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
                          engine::Vector3 position, const float* volume) {
    const engine::Prefab& prefab = templateFor(sfxIdPass);
    if (!prefab) return;
    // The scope lasts until spawn returns, so volume, scale and position are all in place before
    // the build ends.
    engine::World::BuildScope scope(world());
    engine::GameObject& effect = world().instantiate(prefab, setParent);
    // A null pointer means that the sound keeps the volume stored in its template.
    if (volume)
        if (auto* sound = effect.getComponentInChildren<platform::AudioSourceComponent>(true))
            sound->setVolume(*volume);
    effect.transform().setLocalScale(scaleSfx);
    effect.transform().setPosition(position);
}

void showSfxEffect::showSfxEffectCall(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
                                      engine::Vector3 position) {
    spawn(sfxIdPass, setParent, scaleSfx, position, nullptr);
}

void showSfxEffect::showSfxEffectCallVolume(int sfxIdPass, engine::Transform* setParent,
                                            engine::Vector3 scaleSfx, engine::Vector3 position,
                                            float sfxVolume) {
    spawn(sfxIdPass, setParent, scaleSfx, position, &sfxVolume);
}

void showSfxEffect::showSfxEffectCallDelayed(int sfxIdPass, engine::Transform* setParent,
                                             engine::Vector3 scaleSfx, engine::Vector3 position,
                                             float delay) {
    // The lambda captures nothing and takes its state as parameters: those are copied into the
    // coroutine's frame, while captures would go with the temporary lambda at the first
    // suspension. hadParent tells "no parent was asked for" from "the parent has gone", which the
    // Ref alone cannot.
    startSequence([](showSfxEffect& self, int id, bool hadParent, engine::Ref<engine::Transform> parent,
                     engine::Vector3 scale, engine::Vector3 at, float wait) -> engine::Sequence {
        co_await engine::wait(wait);
        // An effect meant for a parent that went with its scene is not shown loose.
        if (hadParent && !parent) co_return;
        self.spawn(id, parent.get(), scale, at, nullptr);
    }(*this, sfxIdPass, setParent != nullptr, setParent, scaleSfx, position, delay));
}

} // namespace paw
