#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/MicrophoneStream.hpp"

#include <filesystem>

namespace paw::platform {

// A microphone that hears a sound file, from its start at each turn and silence after its end,
// at the pace of the game's clock, so a run hears it the same way every time.
class WavMicrophone final : public MicrophoneStream {
public:
    explicit WavMicrophone(const AudioClip& clip);
    // Null, with an error line, when the file is unreadable.
    static std::unique_ptr<WavMicrophone> load(const std::filesystem::path& file);

    void start() override;
    void stop() override {}
    std::vector<short> take(double seconds) override;
    bool followsGameClock() const override { return true; }

private:
    std::vector<short> samples_;
    size_t next_ = 0;
    double owed_ = 0; // the fraction of a sample not yet handed out
};

// A clip as the recogniser hears it: its channels averaged, linearly resampled to 16 kHz.
std::vector<short> recognizerSamples(const AudioClip& clip);

} // namespace paw::platform
