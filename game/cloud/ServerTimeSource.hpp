#pragma once

#include <cstdint>

namespace paw {

// Where the server time comes from until the cloud account exists: the device clock. Tests shift
// it, delay the answer or silence it, as a slow or missing connection would.
struct ServerTimeSource {
    // Added to the device clock.
    std::int64_t shiftMilliseconds = 0;
    // Seconds of waiting for the answer; 0 still takes one frame, as a reply from a server would.
    float delaySeconds = 0;
    // No answer ever comes.
    bool silent = false;

    std::int64_t nowMilliseconds() const;
};

} // namespace paw
