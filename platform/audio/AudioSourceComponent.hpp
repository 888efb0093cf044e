#pragma once

#include "engine/objects/Component.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"

#include <memory>
#include <string_view>

namespace paw::platform {

// An audio source on a scene object. Disabling it stops it, and while disabled it does not start.
// Without a sound service (a tool or a benchmark) it stays silent.
class AudioSourceComponent : public engine::Component {
public:
    // <assets>/Audio/<name> from the device's sound service; null when missing or without a service.
    static AudioClipPtr loadClip(std::string_view name);
    // A new source on the object holding that clip: how scenes give a piece its sound.
    static AudioSourceComponent& addTo(engine::GameObject& on, std::string_view clip, bool loop = false);

    // Starts the clip each time the component becomes enabled (effects that sound as they appear).
    bool playOnAwake = false;

    void setClip(AudioClipPtr clip);
    AudioClipPtr clip() const;
    void play();
    void pause();
    void stop();
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    bool isPlaying() const;
    void setLoop(bool loop);
    bool loop() const;
    void setVolume(float volume);
    float volume() const;
    void setPitch(float pitch);
    float pitch() const;
    void setTime(double seconds);
    double time() const;

    void onEnable() override;
    void onDisable() override;

private:
    AudioSource* source() const;

    mutable std::unique_ptr<AudioSource> source_;
};

} // namespace paw::platform
