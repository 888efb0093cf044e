/*
 * Late update copies the source's frame number, or -1 when there is no source.
 */
#include "engine/ui/VideoSurface.hpp"

#include "engine/ui/VideoFrameSource.hpp"

namespace paw::engine {

void VideoSurface::lateUpdate() {
    const VideoFrameSource* source = source_.get();
    shownFrame_ = source ? source->currentFrame() : -1;
}

} // namespace paw::engine
