#include "platform/speech/PocketSphinxRecognizer.hpp"

#include <ckd_alloc.h>
#include <fmt/format.h>
#include <pocketsphinx.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace paw::platform {

namespace {
// A lower phone-loop probability than the library's lets a phrase win against the garbage path.
constexpr const char* kPhoneLoopProbability = "1e-5";
constexpr const char* kSearch = "phrases";

size_t wordCount(const std::string& phrase) {
    std::istringstream words(phrase);
    return static_cast<size_t>(
        std::distance(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()));
}
} // namespace

// The library's decoder and one turn's state, used only on the worker thread.
struct PocketSphinxRecognizer::Decoder {
    cmd_ln_t* config = nullptr;
    ps_decoder_t* ps = nullptr;
    bool inTurn = false;
    bool heardSpeech = false;
    bool speaking = false;
    double seconds = 0;
    double quietSince = 0;

    ~Decoder() {
        if (ps) ps_free(ps);
        if (config) cmd_ln_free_r(config);
    }

    void start() {
        if (inTurn) ps_end_utt(ps);
        inTurn = ps_start_utt(ps) == 0;
        heardSpeech = speaking = false;
        seconds = quietSince = 0;
    }

    void stop() {
        if (inTurn) ps_end_utt(ps);
        inTurn = false;
    }

    bool spotted() const {
        const char* hypothesis = ps_get_hyp(ps, nullptr);
        return hypothesis && *hypothesis;
    }

    // The detector's idea of speech flickers on noise and breath, so only a phrase heard ends the
    // turn early; speech without one goes on until a quiet spell.
    void feed(const std::vector<short>& samples, std::vector<SpeechEvent>& out) {
        if (!inTurn || samples.empty()) return;
        ps_process_raw(ps, samples.data(), samples.size(), FALSE, FALSE);
        seconds += static_cast<double>(samples.size()) / MicrophoneStream::kSampleRate;
        const bool wasSpeaking = std::exchange(speaking, ps_get_in_speech(ps) != 0);
        heardSpeech = heardSpeech || speaking;
        if (speaking) quietSince = seconds;
        if ((wasSpeaking && !speaking && spotted()) || seconds >= kLongestTurnSeconds) {
            finish(out);
        } else if (seconds - quietSince >= kNoSpeechSeconds) {
            const bool missed = heardSpeech;
            finish(out);
            if (!missed) out.back() = {SpeechEvent::Kind::errorDuringRecording, "speech timeout"};
        }
    }

    void finish(std::vector<SpeechEvent>& out) {
        ps_end_utt(ps);
        inTurn = false;
        // A short phrase can be spotted inside a longer one ("sit" in "tell me a joke").
        std::string best;
        for (ps_seg_t* seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg)) {
            std::string phrase = ps_seg_word(seg);
            phrase.erase(phrase.find_last_not_of(' ') + 1);
            if (wordCount(phrase) > wordCount(best)) best = phrase;
        }
        if (heardSpeech) out.push_back({SpeechEvent::Kind::endOfSpeech});
        if (best.empty())
            out.push_back({SpeechEvent::Kind::errorDuringRecording, "no match"});
        else
            out.push_back({SpeechEvent::Kind::finalResult, best});
    }
};

std::unique_ptr<PocketSphinxRecognizer>
PocketSphinxRecognizer::create(const std::vector<Keyphrase>& phrases,
                               std::unique_ptr<MicrophoneStream> microphone,
                               const std::filesystem::path& model) {
    const std::filesystem::path hmm = model / "en-us";
    const std::filesystem::path dict = model / "cmudict-en-us.dict";
    std::error_code error;
    if (!microphone || !std::filesystem::is_directory(hmm, error) || !std::filesystem::exists(dict, error)) {
        spdlog::info("PocketSphinxRecognizer.create: no English model or no microphone; no speech input");
        return nullptr;
    }
    auto decoder = std::make_unique<Decoder>();
    decoder->config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dict.c_str(),
                                  "-kws_plp", kPhoneLoopProbability, "-logfn", "/dev/null", nullptr);
    decoder->ps = decoder->config ? ps_init(decoder->config) : nullptr;
    if (!decoder->ps) {
        spdlog::error("PocketSphinxRecognizer.create: the model at {} does not load", model.string());
        return nullptr;
    }
    // The library reads its phrase list from a file only.
    std::string list;
    for (const auto& [phrase, threshold] : phrases) {
        std::istringstream words(phrase);
        const bool known = std::all_of(std::istream_iterator<std::string>(words),
                                       std::istream_iterator<std::string>(), [&](const std::string& w) {
                                           char* pronunciation = ps_lookup_word(decoder->ps, w.c_str());
                                           ckd_free(pronunciation);
                                           return pronunciation != nullptr;
                                       });
        if (known && !phrase.empty()) list += fmt::format("{} /{:g}/\n", phrase, threshold);
    }
    std::string path = (std::filesystem::temp_directory_path() / "pawville-phrases-XXXXXX").string();
    const int fd = list.empty() ? -1 : mkstemp(path.data());
    bool loaded = false;
    if (fd >= 0) {
        loaded = write(fd, list.data(), list.size()) == static_cast<ssize_t>(list.size()) &&
                 ps_set_kws(decoder->ps, kSearch, path.c_str()) == 0 &&
                 ps_set_search(decoder->ps, kSearch) == 0;
        close(fd);
        std::filesystem::remove(path, error);
    }
    if (!loaded) {
        spdlog::error("PocketSphinxRecognizer.create: no phrase to listen for; no speech input");
        return nullptr;
    }
    return std::unique_ptr<PocketSphinxRecognizer>(
        new PocketSphinxRecognizer(std::move(decoder), std::move(microphone)));
}

PocketSphinxRecognizer::PocketSphinxRecognizer(std::unique_ptr<Decoder> decoder,
                                               std::unique_ptr<MicrophoneStream> microphone)
    : decoder_(std::move(decoder)), microphone_(std::move(microphone)), worker_([this] { work(); }) {}

PocketSphinxRecognizer::~PocketSphinxRecognizer() {
    send({Job::Kind::quit});
    worker_.join();
    if (recording_) microphone_->stop();
}

bool PocketSphinxRecognizer::existsOnDevice() const {
    const std::string& locale = detectionLanguage();
    return locale.empty() || locale.rfind("en", 0) == 0;
}

void PocketSphinxRecognizer::startRecording(bool) {
    if (recording_) return;
    if (!existsOnDevice()) {
        post({SpeechEvent::Kind::errorOnStart, "language not supported"});
        return;
    }
    recording_ = true;
    microphone_->start();
    send({Job::Kind::start});
    post({SpeechEvent::Kind::readyForSpeech});
}

void PocketSphinxRecognizer::stopIfRecording() {
    if (!recording_) return;
    recording_ = false;
    microphone_->stop();
    send({Job::Kind::stop});
}

void PocketSphinxRecognizer::tick(double seconds) {
    if (recording_) {
        send({Job::Kind::audio, microphone_->take(seconds)});
        // A file is heard on the game's clock: its results come at the same frame every run.
        if (microphone_->followsGameClock()) waitUntilIdle();
    }
    std::vector<SpeechEvent> heard;
    {
        std::lock_guard lock(mutex_);
        heard.swap(heard_);
    }
    for (SpeechEvent& event : heard) {
        const bool endsTurn = event.kind == SpeechEvent::Kind::finalResult ||
                              event.kind == SpeechEvent::Kind::errorDuringRecording;
        if (endsTurn && recording_) {
            recording_ = false;
            microphone_->stop();
        }
        post(std::move(event));
    }
    deliver();
}

void PocketSphinxRecognizer::send(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void PocketSphinxRecognizer::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PocketSphinxRecognizer::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !jobs_.empty(); });
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        std::vector<SpeechEvent> out;
        switch (job.kind) {
        case Job::Kind::start:
            decoder_->start();
            break;
        case Job::Kind::audio:
            decoder_->feed(job.samples, out);
            break;
        case Job::Kind::stop:
            decoder_->stop();
            break;
        case Job::Kind::quit:
            decoder_->stop();
            break;
        }
        {
            std::lock_guard lock(mutex_);
            heard_.insert(heard_.end(), out.begin(), out.end());
            busy_ = false;
        }
        changed_.notify_all();
        if (job.kind == Job::Kind::quit) return;
    }
}

} // namespace paw::platform
