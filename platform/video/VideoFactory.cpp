/*
 * Turns a video's name into a path and picks its player by whether something exists at that path
 * when openVideo is called.
 */
#include "platform/video/VideoFactory.hpp"

#include "platform/video/FfmpegVideoPlayer.hpp"

#include <spdlog/spdlog.h>

namespace paw::platform {

std::filesystem::path videoPath(const std::filesystem::path& assets,
                                const std::filesystem::path& nameOrPath) {
    // With assets "data", the name "a/b.mp4" gives data/Video/a/b.mp4.
    return nameOrPath.is_absolute() ? nameOrPath : assets / "Video" / nameOrPath;
}

std::unique_ptr<VideoPlayer> openVideo(const std::filesystem::path& assets,
                                       const std::filesystem::path& nameOrPath, const VideoOptions& options,
                                       const std::optional<ClockVideoSettings>& standIn) {
    auto file = videoPath(assets, nameOrPath);
    // This overload of exists throws filesystem_error when the path cannot be queried, and it
    // accepts a directory as existing too.
    if (std::filesystem::exists(file) || !standIn)
        return std::make_unique<FfmpegVideoPlayer>(std::move(file), options);
    spdlog::info("openVideo: no file '{}'; a clock-driven player of {:.2f} s stands in", file.string(),
                 standIn->length);
    return std::make_unique<ClockVideoPlayer>(*standIn, options);
}

} // namespace paw::platform
