#pragma once

#include "platform/device/EnvLookup.hpp"

#include <filesystem>
#include <optional>

namespace paw::platform {

// The cloud store every game of the desktop user shares: `dirOverride` (--cloud), else
// "pawville-cloud" in the XDG data home, beside the games' own data folders.
std::filesystem::path cloudFolder(const std::optional<std::filesystem::path>& dirOverride,
                                  const EnvLookup& getenv = processEnv);

} // namespace paw::platform
