#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>
#include <string_view>

namespace paw {

// The music player: one source with a loop flag and a volume fade, on the effects service.
// A fade runs while this component is enabled.
class audioManipulator : public engine::Component {
public:
    static constexpr std::string_view noClip = "null";

    engine::Ref<platform::AudioSourceComponent> audioSourceMusic; // set in the scene
    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("audioSourceMusic", audioSourceMusic);
    }
    float lerpTime = 0;
    float currentLerpTime = 0;
    float currentVolume = 0;
    float volumeToLerpTo = 0;
    bool movedToPositionTransform = true;

    // Gives the source the clip "Audio/"+source without playing it.
    void loadAudioSource(std::string_view source);
    void setLooping(bool trueFalse);
    // Fades from the present volume; starts playback when the source is not playing.
    void audioInOut(float volumeToLerpTo, float lerpTime);
    void stopNow();
    bool isMusicPlaying() const;
    std::string getCurrentMusicPlaying() const;
    // The music switch: muted music plays on silently and fades as usual, so switching it back
    // on brings it in where and as loud as it would be.
    void setMuted(bool on);

    void update() override;

private:
    void setVolume(float volume);

    float volume_ = 1; // what the source plays at while not muted
    bool muted_ = false;
};

} // namespace paw
