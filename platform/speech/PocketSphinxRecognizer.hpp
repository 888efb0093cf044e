#pragma once

#include "platform/audio/MicrophoneStream.hpp"
#include "platform/speech/SpeechRecognizer.hpp"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace paw::platform {

// English speech through PocketSphinx. Each turn is decoded to the game's phrase it sounds most
// like, and to words against a language model of the phrases with everyday English words beside
// them. The phrase is the final result when it fits the sound closely (or both decodes agree on
// it) and the words hold little more than it; anything else is a miss. Decoding runs on a worker
// thread; tick feeds it the microphone and hands out its events on the main thread.
class PocketSphinxRecognizer final : public SpeechRecognizer {
public:
    static constexpr const char* kDebianModel = "/usr/share/pocketsphinx/model/en-us";
    // A turn with no speech ends in an error after this; speech ends the turn when it stops or
    // at the longest length.
    static constexpr double kNoSpeechSeconds = 5;
    static constexpr double kLongestTurnSeconds = 10;

    // `phrases` lower case, words the dictionary knows. Null, with a log line, when the model is missing or none of the phrases is in its dictionary.
    static std::unique_ptr<PocketSphinxRecognizer> create(const std::vector<std::string>& phrases,
                                                          std::unique_ptr<MicrophoneStream> microphone,
                                                          const std::filesystem::path& model = kDebianModel);
    ~PocketSphinxRecognizer() override;

    // The model is English: other languages have no recogniser.
    bool existsOnDevice() const override;
    // No partial results: the words come from the whole turn, decoded once the speaker stops.
    void startRecording(bool partialResults) override;
    bool isRecording() const override { return recording_; }
    void stopIfRecording() override;
    void tick(double seconds) override;

private:
    struct Decoder;
    struct Job {
        enum class Kind { start, audio, stop, quit } kind = Kind::stop;
        std::vector<short> samples = {};
    };
    explicit PocketSphinxRecognizer(std::unique_ptr<Decoder> decoder,
                                    std::unique_ptr<MicrophoneStream> microphone);
    void send(Job job);
    void work();
    void waitUntilIdle();

    std::unique_ptr<Decoder> decoder_;
    std::unique_ptr<MicrophoneStream> microphone_;
    bool recording_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    std::vector<SpeechEvent> heard_; // the worker's events, waiting for tick
    std::thread worker_;
};

} // namespace paw::platform
