/*
 * Turns the game's sound calls into commands for the renderer and folds the renderer's reports
 * back into each voice's game state. A call changes that state first, then post() queues a copy of
 * it; render() applies the queue, mixes and reports, and takeReports() reads the answer. Whatever
 * the renderer may still point at goes into retired_ with the index of the command that lets go of
 * it, and update() frees it once that command is popped. render() touches only the renderer and
 * the two queues, so voices_, waiting_ and retired_ need no lock.
 */
#include "platform/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace paw::platform {

void AudioMixer::setParameter(std::string_view name, float value) {
    if (auto it = parameters_.find(name); it != parameters_.end())
        it->second = value;
    else
        parameters_.emplace(std::string(name), value);
    if (name == kMasterVolume) sendMasterGain();
    // Sent even while there is no chain: the renderer then drops it, and useEffects() later picks
    // the value up from parameters_.
    if (const auto effect = VoiceEffects::byName(name))
        post({.kind = AudioCommand::Kind::Effect, .parameter = *effect, .gain = value, .state = {}});
}

std::optional<float> AudioMixer::parameter(std::string_view name) const {
    if (auto it = parameters_.find(name); it != parameters_.end()) return it->second;
    return std::nullopt;
}

void AudioMixer::setOutputVolume(float volume) {
    const float was = outputVolume_;
    outputVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (historyEnabled_ && outputVolume_ != was) outputVolumeHistory_.push_back({time(), outputVolume_});
    sendMasterGain();
}

float AudioMixer::outputVolume() const {
    return outputVolume_;
}

void AudioMixer::playOneShot(const AudioClipPtr& clip, float volume, float pitch) {
    if (!clip) return;
    // Clears out ended one-shots first, so that a game which only calls this does not pile them
    // up.
    update();
    VoiceState state{.clip = clip.get(),
                     .volume = std::max(volume, 0.0f),
                     .pitch = std::max(pitch, 0.0f),
                     .playing = true};
    recordStart(addVoice({.clip = clip, .state = state, .oneShot = true}));
}

int AudioMixer::playingVoices() const {
    takeReports();
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](auto& v) { return v->game.state.playing; }));
}

void AudioMixer::render(float* out, int frames) {
    renderer_.take(commands_);
    renderer_.render(out, frames);
    renderer_.report(reports_);
}

void AudioMixer::advance(double seconds) {
    update();
    renderer_.take(commands_);
    renderer_.advance(std::max(seconds, 0.0));
    renderer_.report(reports_);
    update();
}

double AudioMixer::time() const {
    return renderer_.time();
}

void AudioMixer::update() {
    sendWaiting();
    // Every report about a voice was sent before the audio thread took in its removal, so once
    // the reports read after this count are in, nothing names what the count lets go.
    const std::uint64_t taken = commands_.popped();
    takeReports();
    // An index is the count pushed before the command, so the removal with index 5 has been
    // applied once the popped count is 6.
    std::erase_if(retired_, [&](const Retired& r) { return r.command < taken; });
    // Moves the ended one-shots to the back, keeping the others in order, and retires that tail. A
    // later update frees them, after the renderer has unlinked them.
    if (std::exchange(oneShotsEnded_, false))
        retire(std::stable_partition(voices_.begin(), voices_.end(),
                                     [](auto& v) { return !v->game.oneShot || v->game.state.playing; }),
               voices_.end());
}

void AudioMixer::setHistoryEnabled(bool on) {
    historyEnabled_ = on;
}

std::vector<AudioPlay> AudioMixer::history() const {
    return history_;
}

float AudioMixer::dbToGain(float db) {
    // 0 dB gives 1 and -20 dB gives 0.1; -80 dB gives true silence instead of 0.0001.
    return db <= kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

float AudioMixer::masterGain() const {
    return dbToGain(parameters_.find(kMasterVolume)->second) * outputVolume_;
}

void AudioMixer::sendMasterGain() {
    post({.kind = AudioCommand::Kind::Master, .gain = masterGain(), .output = outputVolume_, .state = {}});
}

void AudioMixer::useEffects() {
    if (effects_) return;
    effects_ = std::make_unique<VoiceEffects>();
    // Filled in before the chain is posted, while the renderer cannot reach it; from then on
    // changes go as Effect commands. The index doubles as the Parameter value, so kNames must keep
    // the enum's order.
    for (size_t i = 0; i < VoiceEffects::kNames.size(); ++i)
        if (const auto value = parameter(VoiceEffects::kNames[i]))
            effects_->set(static_cast<VoiceEffects::Parameter>(i), *value);
    post({.kind = AudioCommand::Kind::Chain, .effects = effects_.get(), .state = {}});
}

AudioVoice& AudioMixer::addVoice(AudioVoice::Game game) {
    auto& voice = *voices_.emplace_back(std::make_unique<AudioVoice>());
    voice.game = std::move(game);
    post({.kind = AudioCommand::Kind::Add, .voice = &voice, .state = voice.game.state});
    return voice;
}

void AudioMixer::removeVoice(AudioVoice& voice) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [&](auto& v) { return v.get() == &voice; });
    retire(it, it + 1);
}

void AudioMixer::retire(Voices::iterator from, Voices::iterator to) {
    for (auto it = from; it != to; ++it) {
        // Posted before the move below, which leaves the slot null.
        const std::uint64_t command =
            post({.kind = AudioCommand::Kind::Remove, .voice = it->get(), .state = {}});
        retired_.push_back({command, std::move(*it), nullptr});
    }
    voices_.erase(from, to);
}

void AudioMixer::send(AudioCommand::Kind kind, AudioVoice& voice, bool seek, AudioClipPtr release) {
    // When asked goes from 3 to 4, a report still on its way with 3 no longer matches in
    // takeReports() and cannot undo this change.
    if (kind == AudioCommand::Kind::Transport) ++voice.game.state.asked;
    const std::uint64_t command =
        post({.kind = kind, .seek = seek, .voice = &voice, .state = voice.game.state});
    if (release) retired_.push_back({command, nullptr, std::move(release)});
}

std::uint64_t AudioMixer::post(const AudioCommand& command) {
    sendWaiting();
    // With 10 pushed and 2 waiting the command gets index 12, its place once those two have gone
    // down. It joins the line whenever there is one, since pushing past it would break the order.
    const std::uint64_t index = commands_.pushed() + waiting_.size();
    if (!waiting_.empty() || !commands_.push(command)) waiting_.push_back(command);
    return index;
}

void AudioMixer::sendWaiting() {
    while (!waiting_.empty() && commands_.push(waiting_.front()))
        waiting_.pop_front();
}

void AudioMixer::recordStart(const AudioVoice& voice) {
    if (!historyEnabled_) return;
    const VoiceState& state = voice.game.state;
    history_.push_back({voice.game.clip->name(), time(), state.volume, state.pitch, voice.game.oneShot,
                        parameters_.find(kMasterVolume)->second,
                        state.volume * (state.effects ? outputVolume_ : masterGain())});
}

void AudioMixer::takeReports() const {
    while (const AudioReport* report = reports_.front()) {
        // A report from before the game's latest play, pause, stop or seek is out of date.
        AudioVoice::Game& game = report->voice->game;
        if (report->asked == game.state.asked) {
            game.state.playing = report->playing;
            game.state.position = report->position;
            // Stays set until update() acts on it, as this const call cannot change voices_.
            oneShotsEnded_ = oneShotsEnded_ || (game.oneShot && !report->playing);
        }
        reports_.pop();
    }
}

} // namespace paw::platform
