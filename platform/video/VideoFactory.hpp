#pragma once

#include "platform/video/ClockVideoPlayer.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace paw::platform {

// A full path as it is; a bare name from the packaged assets: <assets>/Video/<name>.
std::filesystem::path videoPath(const std::filesystem::path& assets, const std::filesystem::path& nameOrPath);

// The FFmpeg player when the file exists. When it does not: the clock-driven player described by
// `standIn` (with a log line), or, without one, the FFmpeg player, whose Error event reports it.
std::unique_ptr<VideoPlayer> openVideo(const std::filesystem::path& assets,
                                       const std::filesystem::path& nameOrPath,
                                       const VideoOptions& options = {},
                                       const std::optional<ClockVideoSettings>& standIn = std::nullopt);

} // namespace paw::platform
