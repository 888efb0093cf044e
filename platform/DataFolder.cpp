/*
 * Works out where the game writes and where its shipped files are read from. resolve picks both
 * paths and hands them to the constructor, which makes the data folder; temporary makes its
 * subfolder on each call. A folder that cannot be made ends in a log line, not an exception, and
 * its path is still handed out.
 */
#include "platform/DataFolder.hpp"

#include <spdlog/spdlog.h>

#include <pwd.h>
#include <unistd.h>

namespace paw::platform {

namespace {
constexpr const char* kFolderName = "pawville";

std::filesystem::path homeFolder(const EnvLookup& getenv) {
    // An empty HOME counts as unset, since joining onto it would give a path relative to the
    // working directory.
    if (const char* home = getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::current_path();
}
} // namespace

DataFolder::DataFolder(std::filesystem::path data, std::filesystem::path assets)
    : data_(std::move(data)), assets_(std::move(assets)) {
    std::error_code ec;
    std::filesystem::create_directories(data_, ec);
    if (ec) spdlog::error("DataFolder.DataFolder: cannot create the data folder: {}", ec.message());
}

std::filesystem::path DataFolder::temporary() const {
    std::filesystem::path folder = data_ / "temp";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) spdlog::error("DataFolder.temporary: cannot create the temporary folder: {}", ec.message());
    return folder;
}

DataFolder DataFolder::resolve(const std::optional<std::filesystem::path>& dataOverride) {
    return {dataOverride ? *dataOverride : defaultDataPath(processEnv), packagedAssets()};
}

std::filesystem::path DataFolder::defaultDataPath(const EnvLookup& getenv) {
    // The XDG rules ignore a relative value.
    if (const char* xdg = getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kFolderName;
    return homeFolder(getenv) / ".local" / "share" / kFolderName;
}

std::filesystem::path DataFolder::packagedAssets() {
    std::error_code ec;
    // With an error_code a missing folder gives false rather than an exception.
    if (std::filesystem::is_directory(PAW_INSTALL_ASSETS, ec)) return PAW_INSTALL_ASSETS;
    return PAW_SOURCE_ASSETS;
}

} // namespace paw::platform
