/*
 * Forwards calls to an AudioSource that source() makes on first need, and ties its playing to the
 * component being enabled. Each call asks source() anew and copes with null, so the getters fall
 * back to plain values such as volume 1 and time 0. Starting is refused while disabled, but
 * stopping and the settings still go through.
 */
#include "platform/audio/AudioSourceComponent.hpp"

#include "platform/device/Device.hpp"

namespace paw::platform {

namespace {
AudioService* service() {
    return Device::exists() ? Device::instance().audio.get() : nullptr;
}
} // namespace

AudioClipPtr AudioSourceComponent::loadClip(std::string_view name) {
    AudioService* audio = service();
    return audio ? audio->clip(name) : nullptr;
}

AudioSourceComponent& AudioSourceComponent::addTo(engine::GameObject& on, std::string_view clip, bool loop) {
    auto& source = on.addComponent<AudioSourceComponent>();
    source.setClip(loadClip(clip));
    source.setLoop(loop);
    return source;
}

AudioSource* AudioSourceComponent::source() const {
    // Tried again on each call until a service exists. Settings made before that are lost, not
    // kept for the source made later.
    if (!source_)
        if (AudioService* audio = service()) source_ = audio->createSource();
    return source_.get();
}

void AudioSourceComponent::setClip(AudioClipPtr clip) {
    if (auto* s = source()) s->setClip(std::move(clip));
}

AudioClipPtr AudioSourceComponent::clip() const {
    auto* s = source();
    return s ? s->clip() : nullptr;
}

void AudioSourceComponent::play() {
    // A play refused here is dropped; enabling the component later does not make up for it unless
    // playOnAwake is set.
    if (!isActiveAndEnabled()) return;
    if (auto* s = source()) s->play();
}

void AudioSourceComponent::pause() {
    if (auto* s = source()) s->pause();
}

void AudioSourceComponent::stop() {
    if (auto* s = source()) s->stop();
}

void AudioSourceComponent::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    if (auto* s = source()) s->playOneShot(clip, volumeScale);
}

bool AudioSourceComponent::isPlaying() const {
    auto* s = source();
    return s && s->isPlaying();
}

void AudioSourceComponent::setLoop(bool loop) {
    if (auto* s = source()) s->setLoop(loop);
}

bool AudioSourceComponent::loop() const {
    auto* s = source();
    return s && s->loop();
}

void AudioSourceComponent::setVolume(float volume) {
    if (auto* s = source()) s->setVolume(volume);
}

float AudioSourceComponent::volume() const {
    auto* s = source();
    return s ? s->volume() : 1.0f;
}

void AudioSourceComponent::setTime(double seconds) {
    if (auto* s = source()) s->setTime(seconds);
}

double AudioSourceComponent::time() const {
    auto* s = source();
    return s ? s->time() : 0.0;
}

void AudioSourceComponent::setPitch(float pitch) {
    if (auto* s = source()) s->setPitch(pitch);
}

float AudioSourceComponent::pitch() const {
    auto* s = source();
    return s ? s->pitch() : 1.0f;
}

void AudioSourceComponent::onEnable() {
    // play() checks isActiveAndEnabled(), so the component must already count as enabled when this
    // runs.
    if (playOnAwake) play();
}

void AudioSourceComponent::onDisable() {
    // Rewinds too, so the next play starts from the beginning. One-shots are voices of their own
    // and sound on to their end.
    stop();
}

} // namespace paw::platform
