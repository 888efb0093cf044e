/*
 * Speaks lines in the background: speakNative queues a request, the worker synthesizes it, and an
 * action queued to the main thread puts the clip on the source. A generation number ties these
 * steps together. Each request carries the number current when it was asked for, and silence
 * raises it, so older work is dropped at whichever step it has reached.
 */
#include "platform/speech/EspeakTextToSpeech.hpp"

#include "engine/objects/World.hpp"
#include "platform/audio/AudioService.hpp"

namespace paw::platform {

// What the worker and the main thread share; the main thread's actions hold it weakly, so a
// clip that arrives after the service is gone is dropped.
struct EspeakTextToSpeech::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<unsigned, EspeakSynth::Request>> requests;
    std::atomic<unsigned> generation{0};
    // Lines asked for whose clip has not started yet; silence sets it back to zero.
    std::atomic<int> inFlight{0};
    bool stopping = false;
    // Not owned; the service's source_ owns it, and the destructor clears this pointer.
    AudioSource* source = nullptr;
};

EspeakTextToSpeech::EspeakTextToSpeech(AudioService& audio)
    : source_(audio.createSource()), shared_(std::make_shared<Shared>()) {
    shared_->source = source_.get();
    available_ = EspeakSynth::initialize();
    // Without the library no worker starts, and speakNative turns every request away.
    if (!available_) return;
    voices_ = EspeakSynth::listVoices();
    worker_ = std::thread([this] { work(); });
    becomeReady();
}

EspeakTextToSpeech::~EspeakTextToSpeech() {
    {
        // The flag changes under the mutex so the worker can't miss it between testing its
        // condition and going to sleep. Raising the generation cancels a line being made, so the
        // join need not wait for its end.
        std::lock_guard guard(shared_->mutex);
        shared_->stopping = true;
        ++shared_->generation;
    }
    shared_->wake.notify_all();
    if (worker_.joinable()) worker_.join();
    shared_->source = nullptr;
}

// The count covers a line until its clip starts, and the source covers it from there.
bool EspeakTextToSpeech::isSpeaking() const {
    return shared_->inFlight > 0 || source_->isPlaying();
}

std::vector<std::string> EspeakTextToSpeech::engines() const {
    if (!available_) return {};
    return {std::string(kEngine)};
}

std::string EspeakTextToSpeech::defaultVoiceName() const {
    return voices_.empty() ? "" : voices_.front().name;
}

void EspeakTextToSpeech::speakNative(std::string_view text, const std::optional<TtsVoice>& voice, float rate,
                                     float pitch, float volume, bool markup) {
    if (!available_ || isMuted()) return;
    EspeakSynth::Request request{std::string(text), voice ? voice->name : "", rate, pitch, volume, markup};
    {
        std::lock_guard guard(shared_->mutex);
        // Stamped under the mutex silence also takes, so a request is either cleared by it or
        // carries the new number. For example, a line stamped 3 is stale once silence makes it 4.
        shared_->requests.emplace_back(shared_->generation.load(), std::move(request));
        ++shared_->inFlight;
    }
    shared_->wake.notify_one();
}

void EspeakTextToSpeech::pause() {
    source_->pause();
}

void EspeakTextToSpeech::silence() {
    {
        std::lock_guard guard(shared_->mutex);
        ++shared_->generation;
        // Whatever was asked before is stale now, queued, being made or waiting for the main thread.
        shared_->inFlight = 0;
        shared_->requests.clear();
    }
    source_->stop();
}

void EspeakTextToSpeech::work() {
    const std::shared_ptr<Shared> shared = shared_;
    for (;;) {
        std::pair<unsigned, EspeakSynth::Request> next;
        {
            std::unique_lock guard(shared->mutex);
            shared->wake.wait(guard, [&] { return shared->stopping || !shared->requests.empty(); });
            // Tested before the queue is touched, so lines still waiting at shutdown are not made.
            if (shared->stopping) return;
            next = std::move(shared->requests.front());
            shared->requests.pop_front();
        }
        const unsigned generation = next.first;
        const auto stale = [&] { return shared->generation != generation; };
        // Synthesis runs outside the mutex, so new requests and silence don't wait for it.
        std::vector<short> samples = EspeakSynth::synthesize(next.second, {}, stale);
        auto clip =
            std::make_shared<const AudioClip>("speech", EspeakSynth::sampleRate(), 1, std::move(samples));
        std::weak_ptr<Shared> weak = shared;
        auto play = [weak, generation, clip] {
            auto alive = weak.lock();
            if (!alive) return;
            // Tested again on the main thread, since silence may have come while the action was
            // queued.
            if (alive->generation != generation || !alive->source) return; // silenced meanwhile
            --alive->inFlight;
            alive->source->setClip(clip);
            alive->source->play();
        };
        // No decrement here: whoever raised the generation has already dealt with the count.
        if (stale()) continue;
        if (!engine::World::exists()) {
            // No action will run to lower the count, so it is done here; otherwise isSpeaking
            // would stay true.
            --shared->inFlight;
            continue;
        }
        engine::World::current().mainThread().enqueue(std::move(play));
    }
}

} // namespace paw::platform
