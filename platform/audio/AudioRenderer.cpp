/*
 * Holds the renderer's own copy of each voice's state and turns it into samples. take() brings
 * that copy up to date, render() or advance() moves the positions on, and report() tells the game
 * what came of it, so they are called in that order. settle() is the one place where a voice wraps
 * or ends, shared by both ways of moving. The changed and moved flags carry news from those steps
 * to report().
 */
#include "platform/audio/AudioRenderer.hpp"

#include "platform/audio/VoiceEffects.hpp"

#include <algorithm>
#include <cmath>

namespace paw::platform {

void AudioRenderer::take(AudioCommandQueue& commands) {
    while (const AudioCommand* command = commands.front()) {
        apply(*command);
        // Popped only once applied: past this point the game may free what the command let go of.
        commands.pop();
    }
}

void AudioRenderer::render(float* out, int frames) {
    // 600 frames go as blocks of 256, 256 and 88, so that each fits effectsBlock_.
    for (int done = 0; done < frames; done += kBlockFrames)
        renderBlock(out + static_cast<size_t>(done) * kChannels, std::min(kBlockFrames, frames - done));
    for (float* s = out; s != out + static_cast<size_t>(frames) * kChannels; ++s)
        *s = std::clamp(*s, -1.0f, 1.0f);
    addTime(static_cast<double>(frames) / kSampleRate);
}

void AudioRenderer::renderBlock(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    std::fill(effectsBlock_.begin(), effectsBlock_.end(), 0.0f);
    bool effectsHeard = false;
    for (AudioVoice* v = first_; v; v = v->mix.next) {
        VoiceState& voice = v->mix.state;
        if (!voice.playing) continue;
        // Without a chain the voice goes straight into the mix, still at the output gain alone.
        const bool effects = voice.effects && effects_;
        effectsHeard = effectsHeard || effects;
        mixVoice(v->mix, effects ? effectsBlock_.data() : out, frames,
                 voice.volume * (voice.effects ? outputGain_ : masterGain_));
    }
    if (!effects_) return;
    // After a quiet while the chain rests, and starts again from silence.
    if (effectsHeard) {
        // The counter starts at the limit, so the first voice through the chain clears it too. In
        // a quiet spell the chain is fed silence for 96000 frames, or 375 full blocks, before it
        // rests.
        if (effectsQuietFrames_ >= kEffectsTailFrames) effects_->clear();
        effectsQuietFrames_ = 0;
    } else if (effectsQuietFrames_ >= kEffectsTailFrames) {
        return;
    } else {
        effectsQuietFrames_ += frames;
    }
    effects_->process(effectsBlock_.data(), frames);
    for (size_t i = 0; i < static_cast<size_t>(frames) * kChannels; ++i)
        out[i] += effectsBlock_[i];
}

void AudioRenderer::mixVoice(AudioVoice::Mix& mix, float* out, int frames, float gain) {
    VoiceState& voice = mix.state;
    const AudioClip& clip = *voice.clip;
    // Position counts clip frames: a 24000 Hz clip moves on by 0.5 per output frame at pitch 1,
    // and by 1 at pitch 2.
    const double step = static_cast<double>(clip.sampleRate()) / kSampleRate * voice.pitch;
    // Settling before each read keeps f0 inside the clip when the voice wraps or ends in the
    // middle of a block.
    for (int i = 0; i < frames && settle(mix); ++i) {
        // Linear interpolation between neighbouring frames is all the resampling a game needs.
        const long f0 = static_cast<long>(voice.position);
        // The last frame blends towards the first in a loop and holds its own value otherwise.
        const long f1 = f0 + 1 < clip.frames() ? f0 + 1 : (voice.loop ? 0 : f0);
        const float fraction = static_cast<float>(voice.position - static_cast<double>(f0));
        for (int ch = 0; ch < kChannels; ++ch) {
            const float a = clip.sample(f0, ch);
            out[i * kChannels + ch] += (a + (clip.sample(f1, ch) - a) * fraction) * gain;
        }
        voice.position += step;
    }
    // Once more after the last step, so that an end reached just here is told with this mix, not
    // the next.
    settle(mix);
    mix.moved = true;
}

void AudioRenderer::advance(double seconds) {
    for (AudioVoice* v = first_; v; v = v->mix.next) {
        VoiceState& voice = v->mix.state;
        if (!voice.playing) continue;
        voice.position += seconds * voice.clip->sampleRate() * voice.pitch;
        settle(v->mix);
        v->mix.moved = true;
    }
    addTime(seconds);
}

void AudioRenderer::report(AudioReportQueue& reports) {
    // Changes first, so that voices that only moved can never keep an ending from being told.
    for (bool AudioVoice::Mix::*flag : {&AudioVoice::Mix::changed, &AudioVoice::Mix::moved}) {
        for (AudioVoice* v = first_; v; v = v->mix.next) {
            AudioVoice::Mix& mix = v->mix;
            if (!(mix.*flag)) continue;
            // On a full queue the flags stay set, and a later report sends the state as it is by
            // then. Both flags clear together, so a voice that changed and moved is told once.
            if (!reports.push({v, mix.state.position, mix.state.asked, mix.state.playing})) return;
            mix.changed = mix.moved = false;
        }
    }
}

void AudioRenderer::apply(const AudioCommand& command) {
    const VoiceState& asked = command.state;
    switch (command.kind) {
    case AudioCommand::Kind::Master:
        masterGain_ = command.gain;
        outputGain_ = command.output;
        return;
    case AudioCommand::Kind::Effect:
        if (effects_) effects_->set(static_cast<VoiceEffects::Parameter>(command.parameter), command.gain);
        return;
    case AudioCommand::Kind::Chain:
        effects_ = command.effects;
        return;
    case AudioCommand::Kind::Remove:
        unlink(*command.voice);
        return;
    case AudioCommand::Kind::Add:
        link(*command.voice);
        command.voice->mix.state = asked;
        break;
    case AudioCommand::Kind::Levels: {
        VoiceState& state = command.voice->mix.state;
        // Only the levels are copied: the playing and position that come along are the game's
        // picture, which may be older than the mix.
        state.volume = asked.volume;
        state.pitch = asked.pitch;
        state.loop = asked.loop;
        state.effects = asked.effects;
        break;
    }
    case AudioCommand::Kind::Transport: {
        VoiceState& state = command.voice->mix.state;
        state.clip = asked.clip;
        state.playing = asked.playing;
        state.asked = asked.asked;
        // Without a seek the renderer's position stands, since it may have run on from what the
        // game last heard.
        if (command.seek) state.position = asked.position;
        break;
    }
    }
    // Nothing plays without a clip, whatever was asked.
    AudioVoice::Mix& mix = command.voice->mix;
    // mixVoice(), advance() and settle() read through the clip of a playing voice without checking
    // it, so this must hold.
    mix.state.playing = mix.state.playing && mix.state.clip;
    mix.changed = true;
}

void AudioRenderer::link(AudioVoice& voice) {
    voice.mix.previous = last_;
    voice.mix.next = nullptr;
    (last_ ? last_->mix.next : first_) = &voice;
    last_ = &voice;
}

void AudioRenderer::unlink(AudioVoice& voice) {
    (voice.mix.previous ? voice.mix.previous->mix.next : first_) = voice.mix.next;
    (voice.mix.next ? voice.mix.next->mix.previous : last_) = voice.mix.previous;
    voice.mix.previous = voice.mix.next = nullptr;
}

void AudioRenderer::addTime(double seconds) {
    // Only this thread writes the time: a plain load and store keep it exact.
    time_.store(time_.load(std::memory_order_relaxed) + seconds, std::memory_order_relaxed);
}

bool AudioRenderer::settle(AudioVoice::Mix& voice) {
    VoiceState& state = voice.state;
    const auto frames = static_cast<double>(state.clip->frames());
    if (state.position < frames) return state.playing;
    // In a looping clip of 1000 frames, position 2300.5 becomes 300.5, however many rounds one
    // step skipped. An empty clip stops even when looping, which also keeps zero out of the fmod.
    if (state.loop && frames > 0) {
        state.position = std::fmod(state.position, frames);
        return state.playing;
    }
    // A finished source is stopped, as if told to: the next play starts from the beginning.
    state.playing = false;
    state.position = 0;
    voice.changed = true;
    return false;
}

} // namespace paw::platform
