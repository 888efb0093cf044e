/*
 * Supplies spoken material for measuring the recogniser over many lines, and a way to play it.
 * spokenSet() makes a clip for each mix of voice, speed and text, reading it from a folder of WAV
 * files when it is there and otherwise synthesising and storing it. SetListener then takes such
 * clips one at a time through a single recogniser, so state carried from turn to turn is exercised
 * too. ordinarySentences() gives lines that should yield no keyword.
 */
#pragma once

#include "tests/platform/speech/SpokenPhrase.hpp"

#include "platform/audio/WavMicrophone.hpp"
#include "platform/speech/PocketSphinxRecognizer.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace paw::test {

// Everyday sentences that hold no keyword, typed or said.
inline const std::vector<std::string>& ordinarySentences() {
    // Built on the first call and shared from then on, so the returned reference stays good for
    // the rest of the run.
    static const std::vector<std::string> sentences = {
        "the weather is nice today", "i went to the shop to buy some bread",
        "my brother likes to read books", "turn off the lights please",
        "let us go for a walk", "the train leaves at seven",
        "we should clean the kitchen", "the garden needs water",
        "she painted the fence blue", "please close the window",
        "the car is parked outside", "the kettle is boiling",
        "the soup is too hot", "our neighbours bought a new car",
        "the bus was late again", "put the books on the table",
        "it is raining outside", "the cat sleeps on the sofa",
        "let us play a board game", "the children ran to the park",
        "we ate pizza for lunch", "the phone is on the desk",
        "i forgot my keys at school", "the river is very cold",
        "open the door for the guests", "the movie starts soon",
        "my sister plays the piano", "the bread is in the oven",
        "we need more milk and eggs", "the baby is sleeping",
        "please pass the salt", "the shop closes early on sunday",
        "there is a bird on the roof", "i lost my umbrella",
        "the teacher gave us homework", "the flowers smell lovely",
        "we watched the stars last evening", "the bike has a flat tyre",
        "they moved to a new city", "the dishes are still dirty",
        "mum is baking a cake", "the lamp in the hall is broken",
        "we walked along the beach", "the tea is getting cold",
        "my friends are coming over", "the clock on the wall stopped",
    };
    return sentences;
}

// US and British English, male and female.
inline constexpr std::array<const char*, 6> kSpokenVoices = {"en-us",   "en-us+f3", "en-us+f4",
                                                            "en-gb",   "en-gb+f2", "en-gb-x-rp+m3"};
inline constexpr std::array<int, 2> kSpokenSpeeds = {140, 190};

struct SpokenLine {
    std::string text;
    std::string voice;
    int wordsPerMinute;
    platform::AudioClipPtr clip;
};

// Each of `texts` in each of `voices` at each of `speeds` (words a minute), kept as WAV files in
// the build folder so espeak-ng speaks each line once; empty without espeak-ng.
inline std::vector<SpokenLine> spokenSet(const std::vector<std::string>& texts, const std::vector<std::string>& voices,
                                         const std::vector<int>& speeds = {kSpokenSpeeds.begin(), kSpokenSpeeds.end()}) {
    const std::filesystem::path folder = PAW_SPOKEN_SET;
    std::error_code error;
    // The error_code forms of the filesystem calls report through the variable and do not throw,
    // so a folder that cannot be made does not stop the set by itself.
    std::filesystem::create_directories(folder, error);
    std::vector<SpokenLine> lines;
    // The order is voice, then speed, then text, with the text changing fastest. With 2 voices, 2
    // speeds and 3 texts there are 12 lines, and index 7 is the second voice, first speed, second
    // text: (1 * 2 + 0) * 3 + 1.
    for (const std::string& voice : voices)
        for (const int speed : speeds)
            for (const std::string& text : texts) {
                // "sit down" by en-us+f3 at 140 becomes en-us+f3-140-sit_down.wav. Voice, speed
                // and text are all that pick a file, so after a change to the way spokenPhrase()
                // builds its sound the folder has to be emptied before the lines are spoken
                // afresh.
                std::string name = voice + "-" + std::to_string(speed) + "-" + text + ".wav";
                std::replace(name.begin(), name.end(), ' ', '_');
                const std::filesystem::path file = folder / name;
                platform::AudioClipPtr clip =
                    std::filesystem::exists(file, error) ? platform::AudioClip::load(file, text) : nullptr;
                if (!clip) {
                    clip = spokenPhrase(text, voice, speed);
                    // One line that cannot be spoken drops the whole set, including lines already
                    // loaded, so a caller gets either the full set or nothing.
                    if (!clip) return {};
                    writePcmWav(file, *clip);
                }
                lines.push_back({text, voice, speed, std::move(clip)});
            }
    return lines;
}

// One recogniser hearing clip after clip, as a player's turns follow each other.
class SetListener {
public:
    explicit SetListener(const std::vector<std::string>& phrases) {
        auto microphone = std::make_unique<Microphone>();
        // The plain pointer is taken before the move, because afterwards the recogniser holds the
        // only owning one.
        microphone_ = microphone.get();
        recognizer_ = platform::PocketSphinxRecognizer::create(phrases, std::move(microphone));
        // Without a recogniser ready() is false, and heard() must not be called, since it uses
        // both pointers unchecked.
        if (!recognizer_) return;
        recognizer_->setDetectionLanguage("en-US");
        // The callback keeps `this`, so a SetListener has to stay at the same address for as long
        // as its recogniser may send events.
        recognizer_->setListener([this](const platform::SpeechEvent& e) {
            if (e.kind == platform::SpeechEvent::Kind::finalResult) final_ = e.text;
        });
    }
    bool ready() const { return recognizer_ != nullptr; }

    // The turn's final result at 60 frames a second; nothing for a miss.
    std::optional<std::string> heard(const platform::AudioClip& clip) {
        // The clip has to be in place before the start, because the microphone's start() goes
        // straight to it. Clearing final_ keeps the last turn's phrase from being returned for a
        // miss in this one.
        microphone_->hear(clip);
        final_.reset();
        recognizer_->startRecording(false);
        for (int frame = 0; frame < 60 * 12 && recognizer_->isRecording(); ++frame)
            recognizer_->tick(1.0 / 60);
        // Matters when the loop ran into its cap of 720 frames (12 seconds) with the turn still
        // open: the next call must begin from a stopped recogniser. The tick after it lets a
        // result that is still waiting arrive before final_ is read.
        recognizer_->stopIfRecording();
        recognizer_->tick(1.0 / 60);
        return final_;
    }

private:
    // The recogniser owns its microphone; this one can be handed the next clip.
    class Microphone final : public platform::MicrophoneStream {
    public:
        void hear(const platform::AudioClip& clip) { clip_ = std::make_unique<platform::WavMicrophone>(clip); }
        void start() override { clip_->start(); }
        // Nothing to halt: the clip simply stays until hear() replaces it.
        void stop() override {}
        std::vector<short> take(double seconds) override { return clip_->take(seconds); }
        bool followsGameClock() const override { return true; }

    private:
        // Null until the first hear(), so start() and take() rely on that call having come first.
        std::unique_ptr<platform::WavMicrophone> clip_;
    };

    // Not owned; it points into recognizer_ and is good only while that lives.
    Microphone* microphone_ = nullptr;
    std::unique_ptr<platform::PocketSphinxRecognizer> recognizer_;
    std::optional<std::string> final_;
};

} // namespace paw::test
