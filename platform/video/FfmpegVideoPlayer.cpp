#include "platform/video/FfmpegVideoPlayer.hpp"

#include <spdlog/spdlog.h>

#include <cmath>

namespace paw::platform {

namespace {
// A decoder that has given nothing for this long is no longer waited for: its frames show when
// they come, as on the wall clock. Long enough for a seek far into the pet's video on a loaded
// machine in a sanitizer build, where five seconds were not.
constexpr std::chrono::seconds kLongestWait{30};
} // namespace

void FfmpegVideoPlayer::waitForDue(std::optional<double> clock) {
    if (!waitsForFrames_ || decoder_.waitForFrame(kLongestWait, clock)) return;
    spdlog::warn("FfmpegVideoPlayer.waitForDue: '{}' gave no frame in {} s; not waited for again", file_.string(),
                 kLongestWait.count());
    waitsForFrames_ = false;
}

FfmpegVideoPlayer::FfmpegVideoPlayer(std::filesystem::path file, const VideoOptions& options)
    : VideoPlayer(options), file_(std::move(file)), decoder_(file_), waitsForFrames_(options.waitForFrames) {}

int FfmpegVideoPlayer::currentFrame() const {
    return shown_.time < 0 ? -1 : static_cast<int>(std::lround(shown_.time * frameRate()));
}

void FfmpegVideoPlayer::prepare() {
    waitForDue(std::nullopt);
    switch (decoder_.state()) {
    case FfmpegDecoder::State::Opening:
        return;
    case FfmpegDecoder::State::Failed:
        spdlog::warn("FfmpegVideoPlayer.prepare: cannot play '{}': {}", file_.string(), decoder_.error());
        failed(decoder_.errorCode(), decoder_.error());
        return;
    case FfmpegDecoder::State::Ready:
        prepared(decoder_.length(), decoder_.frameRate());
        return;
    }
}

void FfmpegVideoPlayer::present() {
    waitForDue(time());
    if (auto frame = decoder_.take(time())) {
        decoder_.recycle(std::move(shown_.rgba));
        shown_ = std::move(*frame);
        frameShown(currentFrame());
    } else if (decoder_.state() == FfmpegDecoder::State::Failed) {
        // The decoder can also give up after the first picture.
        spdlog::warn("FfmpegVideoPlayer.present: '{}' stopped: {}", file_.string(), decoder_.error());
        failed(decoder_.errorCode(), decoder_.error());
    }
}

} // namespace paw::platform
