/*
 * Works out the absolute folders the game writes to and the one its packaged files come from.
 * resolve() picks the paths from an override or the environment, and the constructor stores them
 * and creates the data folder. The picture and temporary folders are created when their accessors
 * are called. A folder that cannot be created is logged and its path still handed out, so the
 * caller meets the error when it writes there.
 */
#include "platform/save/DataFolder.hpp"

#include "platform/save/AbsolutePath.hpp"

#include <spdlog/spdlog.h>

#include <fstream>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace paw::platform {

namespace {
constexpr const char* kFolderName = "pawville";

// An empty HOME counts as unset; the password entry comes next, then the working directory.
std::filesystem::path homeFolder(const EnvLookup& getenv) {
    if (const char* home = getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::current_path();
}
std::filesystem::path made(std::filesystem::path folder, const char* caller) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) spdlog::error("{}: cannot create {}: {}", caller, folder.string(), ec.message());
    return folder;
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: "$HOME/..." or an absolute path.
std::optional<std::filesystem::path> listedPictures(const std::filesystem::path& file,
                                                    const std::filesystem::path& home) {
    // A file that cannot be opened yields no lines and ends in nullopt.
    std::ifstream in(file);
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        // The prefix test comes first, so back() is not reached on an empty line. With home
        // /home/u, XDG_PICTURES_DIR="$HOME/Photos" gives /home/u/Photos.
        if (!line.starts_with(kKey) || line.back() != '"') continue;
        std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        if (value.starts_with("$HOME/")) return home / value.substr(6);
        if (std::filesystem::path(value).is_absolute()) return value;
    }
    return std::nullopt;
}
} // namespace

// data_ must stay declared before pictures_: the default pictures folder is built from the already
// absolute data_.
DataFolder::DataFolder(std::filesystem::path data, std::filesystem::path assets,
                       std::filesystem::path pictures)
    : data_(absolutePath(data)), assets_(absolutePath(assets)),
      pictures_(pictures.empty() ? data_ / "Pictures" : absolutePath(pictures)) {
    std::error_code ec;
    std::filesystem::create_directories(data_, ec);
    if (ec) spdlog::error("DataFolder.DataFolder: cannot create the data folder: {}", ec.message());
}

std::filesystem::path DataFolder::temporary() const {
    return made(data_ / "temp", "DataFolder.temporary");
}

std::filesystem::path DataFolder::pictures() const {
    return made(pictures_, "DataFolder.pictures");
}

DataFolder DataFolder::resolve(const std::optional<std::filesystem::path>& dataOverride) {
    // Leaving out the third argument passes empty pictures, which the constructor turns into the
    // data folder's own.
    if (dataOverride) return {*dataOverride, packagedAssets()};
    return {defaultDataPath(processEnv), packagedAssets(), picturesPath(processEnv)};
}

std::filesystem::path DataFolder::picturesPath(const EnvLookup& getenv) {
    if (const char* xdg = getenv("XDG_PICTURES_DIR"); xdg && std::filesystem::path(xdg).is_absolute())
        return xdg;
    const std::filesystem::path home = homeFolder(getenv);
    const char* config = getenv("XDG_CONFIG_HOME");
    const std::filesystem::path configFolder = config && std::filesystem::path(config).is_absolute()
                                                   ? std::filesystem::path(config)
                                                   : home / ".config";
    return listedPictures(configFolder / "user-dirs.dirs", home).value_or(home / "Pictures");
}

std::filesystem::path DataFolder::defaultDataPath(const EnvLookup& getenv) {
    // The XDG rules ignore a relative value.
    if (const char* xdg = getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kFolderName;
    return homeFolder(getenv) / ".local" / "share" / kFolderName;
}

std::filesystem::path DataFolder::packagedAssets() {
    // With an error code, a missing install folder answers false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(PAW_INSTALL_ASSETS, ec)) return PAW_INSTALL_ASSETS;
    return PAW_SOURCE_ASSETS;
}

} // namespace paw::platform
