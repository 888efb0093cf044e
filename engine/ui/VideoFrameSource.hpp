#pragma once

#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <memory>

namespace paw::engine {

// What a video player offers a surface: the frame it is on and, where it decodes, its pixels.
class VideoFrameSource {
public:
    VideoFrameSource() = default;
    VideoFrameSource(const VideoFrameSource&) = delete;
    VideoFrameSource& operator=(const VideoFrameSource&) = delete;
    virtual ~VideoFrameSource() = default;
    // -1 before the first frame.
    virtual int currentFrame() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // width * height RGBA pixels, or null when nothing is decoded (the headless player).
    virtual const uint8_t* rgba() const = 0;
    // The green key's threshold the pixels already have (negative: none), and the key a surface
    // wants: a source that decodes on a thread of its own keys its frames there, off the game's.
    virtual float keyedAt() const { return -1; }
    virtual void requestKey(float /*threshold*/) {}

    // Surfaces hold the player by a Ref, so a player that goes first leaves them blank.
    const LifeToken& lifeToken() const { return life_; }

private:
    LifeToken life_ = std::make_shared<const bool>(true);
};

} // namespace paw::engine
