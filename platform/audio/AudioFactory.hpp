#pragma once

#include "platform/audio/AudioService.hpp"

#include <filesystem>
#include <memory>

namespace paw::platform {

// The SDL output where a device opens, otherwise the headless mixer: the game runs the same
// either way, only silently.
std::unique_ptr<AudioService> openAudio(const std::filesystem::path& assets);

} // namespace paw::platform
