#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string_view>

namespace paw {

// The sound-effect player: one source for overlapping one-shots and for one pitched sound of its own.
class AudioManipulatorSfx : public engine::Component {
public:
    engine::Ref<platform::AudioSourceComponent> audioSourceSfx; // set in the scene
    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("audioSourceSfx", audioSourceSfx);
    }
    platform::AudioClipPtr loadSfx;

    void playOneShotSfx(std::string_view sourceName, float volume);
    void playOneShotSfxPitch(std::string_view sourceName, float volume, float pitch);
    // Replaces the source's own sound; one-shots already playing go on.
    void playPitch(std::string_view sourceName, float volume, float pitch);
    void stopNow();
    // The sound switch: while muted nothing starts, and muting stops the player's own sound.
    void setMuted(bool on);

private:
    bool muted_ = false;
};

} // namespace paw
