#pragma once

#include "platform/audio/MicrophoneStream.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace paw::platform {

// The machine's microphone through SDL capture at 16 kHz mono (SDL converts from the device's
// rate); SDL's disk driver feeds it from a file instead. The device thread appends, take empties.
class SdlMicrophone final : public MicrophoneStream {
public:
    // The capture devices' names; empty without any.
    static std::vector<std::string> devices();
    // Null, with a log line, when no capture device opens; an empty name is the default device.
    static std::unique_ptr<SdlMicrophone> open(const std::string& device = {});
    ~SdlMicrophone() override;

    void start() override;
    void stop() override;
    std::vector<short> take(double seconds) override;
    bool followsGameClock() const override { return false; }

private:
    SdlMicrophone() = default;
    static void heard(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    std::mutex mutex_;
    std::vector<short> buffer_;
};

} // namespace paw::platform
