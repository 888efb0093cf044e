#pragma once

#include <cstdint>

namespace paw::engine {

// What a video player offers a surface: the frame it is on and, where it decodes, its pixels.
class VideoFrameSource {
public:
    virtual ~VideoFrameSource() = default;
    // -1 before the first frame.
    virtual int currentFrame() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // width * height RGBA pixels, or null when nothing is decoded (the headless player).
    virtual const uint8_t* rgba() const = 0;
};

} // namespace paw::engine
