#pragma once

#include <vector>

namespace paw::platform {

// Where the recogniser's sound comes from: 16 kHz mono, 16-bit.
class MicrophoneStream {
public:
    static constexpr int kSampleRate = 16000;
    // The longest the game ever listens at once, and so the longest file a microphone takes.
    static constexpr int kMaxSeconds = 15;

    virtual ~MicrophoneStream() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    // What was heard since the last call; a stream on the game's clock hands out `seconds` of it.
    virtual std::vector<short> take(double seconds) = 0;
    // True when take's result depends only on `seconds` (a file), so decoding can keep step.
    virtual bool followsGameClock() const = 0;
};

} // namespace paw::platform
