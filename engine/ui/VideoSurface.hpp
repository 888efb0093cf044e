#pragma once

#include "engine/objects/Component.hpp"
#include "engine/ui/VideoFrameSource.hpp"

namespace paw::engine {

// Shows a video player's frame on its object. The frame shown is taken after the frame's updates,
// so what the game did with the player this frame is on screen.
class VideoSurface : public Component {
public:
    // Not owned; null once the player is gone.
    VideoFrameSource* source() const { return source_.get(); }
    void setSource(VideoFrameSource* source) { source_ = source; }
    // -1 while nothing is shown.
    int shownFrame() const { return shownFrame_; }

    // Green-screen videos: pixels whose green stands out over red and blue by more than the
    // threshold (0..1 of full scale) are drawn transparent, so the scene behind shows through.
    bool chromaKey = false;
    float keyThreshold = 0.25f;

    void lateUpdate() override;

private:
    Ref<VideoFrameSource> source_;
    int shownFrame_ = -1;
};

} // namespace paw::engine
