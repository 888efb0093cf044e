/*
 * Stands in for opening a video by counting calls to prepare.
 */
#include "platform/video/ClockVideoPlayer.hpp"

namespace paw::platform {

ClockVideoPlayer::ClockVideoPlayer(ClockVideoSettings settings, const VideoOptions& options)
    : VideoPlayer(options), settings_(std::move(settings)) {}

void ClockVideoPlayer::prepare() {
    // With prepareAfterTicks at 3, two calls return early and the third reports.
    if (settings_.neverPrepares || ++ticks_ < settings_.prepareAfterTicks) return;
    if (!settings_.error.empty())
        failed(settings_.errorCode, settings_.error);
    else
        prepared(settings_.length, settings_.frameRate);
}

} // namespace paw::platform
