#include "platform/speech/PocketSphinxRecognizer.hpp"

#include <ckd_alloc.h>
#include <ngram_model.h>
#include <fmt/format.h>
#include <pocketsphinx.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>
#include <iterator>
#include <limits>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace paw::platform {

namespace {
// The turn is decoded twice: to words, against the phrases among everyday English, and to the
// one phrase of the game's grammar it sounds most like.
constexpr const char* kWords = "words";
constexpr const char* kPhrases = "phrases";
// While the speaker talks only the end of speech matters: a one-word grammar costs little.
constexpr const char* kListen = "listen";
constexpr const char* kListenGrammar = "#JSGF V1.0;\ngrammar listen;\npublic <listen> = a;\n";
// Everyday words from the English model that other speech is decoded to instead of a phrase.
constexpr size_t kFillerWords = 1500;
// Half of what is said starts a phrase; once started, a phrase is nearly always said to its end
// (both tuned on half the spoken set: its other voices measure them).
constexpr double kPhraseStart = 0.5;
constexpr double kPhraseGoesOn = 0.95;
constexpr double kEndOfSentence = 0.1;
// A phrase the two decodes agree on is heard, said alone or inside a longer sentence. Otherwise
// the grammar's phrase must fit the sound closely (its acoustic score per frame on the library's
// log scale, against the best-scoring sound of each frame: other talk forced into a phrase fits
// worse) and the words decoded hold little more than it. Both measured on half the spoken set's
// voices, the other half measuring them.
constexpr double kFit = -28;
constexpr size_t kExtraWords = 1;

std::vector<std::string> wordsOf(const std::string& phrase) {
    std::istringstream words(phrase);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

double log10Of(double p) {
    return p > 0 ? std::log10(p) : -99;
}

// The likeliest words of the English model that the dictionary can say, with their share.
std::vector<std::pair<std::string, double>> fillerWords(ps_decoder_t* ps, const std::filesystem::path& lm) {
    std::vector<std::pair<std::string, double>> words;
    logmath_t* logmath = ps_get_logmath(ps);
    ngram_model_t* english = ngram_model_read(nullptr, lm.c_str(), NGRAM_AUTO, logmath);
    if (!english) return words;
    const uint32* counts = ngram_model_get_counts(english);
    for (uint32 id = 0; id < counts[0]; ++id) {
        const std::string word = ngram_word(english, static_cast<int32>(id));
        if (word.empty() || word.front() == '<') continue;
        int32 used = 0;
        words.emplace_back(word, logmath_exp(logmath, ngram_ng_prob(english, static_cast<int32>(id), nullptr, 0, &used)));
    }
    ngram_model_free(english);
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::pair<std::string, double>> known;
    for (auto& [word, share] : words) {
        if (known.size() == kFillerWords) break;
        char* pronunciation = ps_lookup_word(ps, word.c_str());
        ckd_free(pronunciation);
        if (pronunciation) known.emplace_back(std::move(word), share);
    }
    return known;
}

// A bigram model in ARPA text: the phrases as word chains, the filler words beside them. Weights
// written in a grammar are ignored by the library, so the shares live in a language model.
std::string phraseModel(const std::vector<std::vector<std::string>>& phrases,
                        const std::vector<std::pair<std::string, double>>& filler) {
    std::map<std::string, double> unigrams;
    double fillerTotal = 0;
    for (const auto& [word, share] : filler)
        fillerTotal += share;
    for (const auto& [word, share] : filler)
        unigrams[word] += (1 - kPhraseStart) * share / fillerTotal;
    size_t phraseWords = 0;
    std::map<std::string, std::map<std::string, int>> bigrams;
    for (const auto& words : phrases) {
        phraseWords += words.size();
        std::vector<std::string> chain = {"<s>"};
        chain.insert(chain.end(), words.begin(), words.end());
        chain.emplace_back("</s>");
        for (size_t i = 0; i + 1 < chain.size(); ++i)
            ++bigrams[chain[i]][chain[i + 1]];
    }
    for (const auto& words : phrases)
        for (const std::string& word : words)
            unigrams[word] += kPhraseStart / static_cast<double>(phraseWords);
    unigrams["</s>"] = kEndOfSentence;
    unigrams["<s>"] = 0;
    auto goesOn = [](const std::string& from) { return from == "<s>" ? kPhraseStart : kPhraseGoesOn; };
    size_t bigramCount = 0;
    for (const auto& [from, next] : bigrams)
        bigramCount += next.size();
    std::string text = fmt::format("\\data\\\nngram 1={}\nngram 2={}\n\n\\1-grams:\n", unigrams.size(), bigramCount);
    for (const auto& [word, share] : unigrams)
        text += fmt::format("{:.4f} {} {:.4f}\n", log10Of(share), word,
                            bigrams.contains(word) ? log10Of(1 - goesOn(word)) : 0.0);
    text += "\n\\2-grams:\n";
    for (const auto& [from, next] : bigrams) {
        int total = 0;
        for (const auto& [word, count] : next)
            total += count;
        for (const auto& [word, count] : next)
            text += fmt::format("{:.4f} {} {}\n", log10Of(goesOn(from) * count / total), from, word);
    }
    return text + "\n\\end\\\n";
}

// The phrases as a grammar that every turn is decoded to one of.
std::string phraseGrammar(const std::vector<std::vector<std::string>>& phrases) {
    std::string text = "#JSGF V1.0;\ngrammar phrases;\npublic <phrases> =";
    for (size_t i = 0; i < phrases.size(); ++i) {
        text += i ? " |" : "";
        for (const std::string& word : phrases[i])
            text += " " + word;
    }
    return text + ";\n";
}
} // namespace

// The library's decoder and one turn's state, used only on the worker thread.
struct PocketSphinxRecognizer::Decoder {
    cmd_ln_t* config = nullptr;
    ps_decoder_t* ps = nullptr;
    std::vector<std::vector<std::string>> phrases;
    // The turn so far. As it comes it is heard only for where speech ends; its words are decoded
    // from the whole turn at the end, so the decoder measures the speaker's loudness and channel
    // on the turn itself (heard live, it guesses them and mishears a first turn).
    std::vector<short> turn;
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
        inTurn = ps_set_search(ps, kListen) == 0 && ps_start_utt(ps) == 0;
        turn.clear();
        heardSpeech = speaking = false;
        seconds = quietSince = 0;
    }

    void stop() {
        if (inTurn) ps_end_utt(ps);
        inTurn = false;
    }

    bool heardWords() const {
        const char* hypothesis = ps_get_hyp(ps, nullptr);
        return hypothesis && *hypothesis;
    }

    // The detector's idea of speech flickers on noise and breath, so only words heard end the turn
    // early; speech without any goes on until a quiet spell.
    void feed(const std::vector<short>& samples, std::vector<SpeechEvent>& out) {
        if (!inTurn || samples.empty()) return;
        turn.insert(turn.end(), samples.begin(), samples.end());
        ps_process_raw(ps, samples.data(), samples.size(), FALSE, FALSE);
        seconds += static_cast<double>(samples.size()) / MicrophoneStream::kSampleRate;
        const bool wasSpeaking = std::exchange(speaking, ps_get_in_speech(ps) != 0);
        heardSpeech = heardSpeech || speaking;
        if (speaking) quietSince = seconds;
        if ((wasSpeaking && !speaking && heardWords()) || seconds >= kLongestTurnSeconds) {
            finish(out);
        } else if (seconds - quietSince >= kNoSpeechSeconds) {
            const bool missed = heardSpeech;
            finish(out);
            if (!missed) out.back() = {SpeechEvent::Kind::errorDuringRecording, "speech timeout"};
        }
    }

    // The words of the turn decoded with `search`; empty when it does not run.
    std::vector<std::string> decodeTurn(const char* search) {
        std::vector<std::string> words;
        if (ps_set_search(ps, search) != 0 || ps_start_utt(ps) != 0) return words;
        ps_process_raw(ps, turn.data(), turn.size(), FALSE, TRUE);
        ps_end_utt(ps);
        for (ps_seg_t* seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg)) {
            std::string word = ps_seg_word(seg);
            if (word.empty() || word.front() == '<' || word.front() == '[') continue;
            word.erase(std::min(word.find('('), word.size())); // "the(2)": another way to say it
            words.push_back(std::move(word));
        }
        return words;
    }

    // The last decode's acoustic score per frame, silences included.
    double fit() const {
        double score = 0, frames = 0;
        for (ps_seg_t* seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg)) {
            int32 acoustic = 0, language = 0, lback = 0;
            ps_seg_prob(seg, &acoustic, &language, &lback);
            int first = 0, last = 0;
            ps_seg_frames(seg, &first, &last);
            score += acoustic;
            frames += last - first + 1;
        }
        return frames > 0 ? score / frames : -std::numeric_limits<double>::infinity();
    }

    // The phrase the turn sounds like when it fits well enough; empty when none.
    std::string heardPhrase() {
        const std::vector<std::string> words = decodeTurn(kWords);
        const std::vector<std::string> phrase = decodeTurn(kPhrases);
        turn.clear();
        const bool agreed = std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end();
        const bool fits = words.size() <= phrase.size() + kExtraWords && fit() >= kFit;
        if (phrase.empty() || !(agreed || fits)) return {};
        std::string text;
        for (const std::string& word : phrase)
            text += (text.empty() ? "" : " ") + word;
        return text;
    }

    void finish(std::vector<SpeechEvent>& out) {
        ps_end_utt(ps);
        inTurn = false;
        const std::string best = heardPhrase();
        if (heardSpeech) out.push_back({SpeechEvent::Kind::endOfSpeech});
        if (best.empty())
            out.push_back({SpeechEvent::Kind::errorDuringRecording, "no match"});
        else
            out.push_back({SpeechEvent::Kind::finalResult, best});
    }
};

std::unique_ptr<PocketSphinxRecognizer>
PocketSphinxRecognizer::create(const std::vector<std::string>& phrases,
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
                                  "-logfn", "/dev/null", nullptr);
    decoder->ps = decoder->config ? ps_init(decoder->config) : nullptr;
    if (!decoder->ps) {
        spdlog::error("PocketSphinxRecognizer.create: the model at {} does not load", model.string());
        return nullptr;
    }
    for (const std::string& phrase : phrases) {
        std::vector<std::string> words = wordsOf(phrase);
        const bool known = !words.empty() && std::all_of(words.begin(), words.end(), [&](const std::string& w) {
            char* pronunciation = ps_lookup_word(decoder->ps, w.c_str());
            ckd_free(pronunciation);
            return pronunciation != nullptr;
        });
        if (known) decoder->phrases.push_back(std::move(words));
    }
    if (decoder->phrases.empty()) {
        spdlog::error("PocketSphinxRecognizer.create: no phrase to listen for; no speech input");
        return nullptr;
    }
    // The library reads a language model from a file only.
    const std::string text = phraseModel(decoder->phrases, fillerWords(decoder->ps, model / "en-us.lm.bin"));
    std::string path = (std::filesystem::temp_directory_path() / "pawville-phrases-XXXXXX").string();
    const int fd = mkstemp(path.data());
    ngram_model_t* lm = nullptr;
    if (fd >= 0) {
        if (write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()))
            lm = ngram_model_read(decoder->config, path.c_str(), NGRAM_ARPA, ps_get_logmath(decoder->ps));
        close(fd);
        std::filesystem::remove(path, error);
    }
    const bool loaded = lm && ps_set_lm(decoder->ps, kWords, lm) == 0 &&
                        ps_set_jsgf_string(decoder->ps, kPhrases, phraseGrammar(decoder->phrases).c_str()) == 0 &&
                        ps_set_jsgf_string(decoder->ps, kListen, kListenGrammar) == 0;
    if (lm) ngram_model_free(lm);
    if (!loaded) {
        spdlog::error("PocketSphinxRecognizer.create: the phrases' language model does not load; no speech input");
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
