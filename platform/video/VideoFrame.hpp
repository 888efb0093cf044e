#pragma once

#include <cstdint>
#include <vector>

namespace paw::platform {

// One decoded picture, ready for a surface.
struct VideoFrame {
    double time = -1; // seconds from the start of the video
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4
    float keyedAt = -1; // the green key's threshold already applied to the pixels; negative: none
};

} // namespace paw::platform
