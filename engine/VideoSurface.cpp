/*
 * Copies the source's current frame number at each late update, or -1 without a source.
 */
#include "engine/VideoSurface.hpp"

#include "engine/VideoFrameSource.hpp"

namespace paw::engine {

void VideoSurface::lateUpdate() {
    shownFrame_ = source_ ? source_->currentFrame() : -1;
}

} // namespace paw::engine
