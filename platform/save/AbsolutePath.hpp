#pragma once

#include <filesystem>
#include <system_error>

namespace paw::platform {

// A folder given relative to where the game started, made absolute once: the assets' and the
// data folder's paths are told apart by their roots, and the desktop opener takes only absolute
// paths.
inline std::filesystem::path absolutePath(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute()) return path;
    std::error_code ec;
    std::filesystem::path made = std::filesystem::absolute(path, ec);
    return ec ? path : made.lexically_normal();
}

} // namespace paw::platform
