#include "platform/video/FfmpegVideoPlayer.hpp"

#include <spdlog/spdlog.h>

#include <cmath>

namespace paw::platform {

namespace {
// A decoder that has given nothing for this long is left behind: the frame shows when it comes.
constexpr std::chrono::seconds kLongestWait{5};
} // namespace

FfmpegVideoPlayer::FfmpegVideoPlayer(std::filesystem::path file, const VideoOptions& options)
    : VideoPlayer(options), file_(std::move(file)), decoder_(file_), waitsForFrames_(options.waitForFrames) {}

int FfmpegVideoPlayer::currentFrame() const {
    return shown_.time < 0 ? -1 : static_cast<int>(std::lround(shown_.time * frameRate()));
}

void FfmpegVideoPlayer::prepare() {
    if (waitsForFrames_) decoder_.waitForFrame(kLongestWait);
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
    if (waitsForFrames_) decoder_.waitForFrame(kLongestWait, time());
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
