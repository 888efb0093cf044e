#pragma once

#include "platform/EnvLookup.hpp"

#include <filesystem>
#include <optional>

namespace paw::platform {

// Where the game keeps what it writes (the save database, screenshots, downloads) and where the
// files it ships with are.
class DataFolder {
public:
    // Creates the data folder when missing; a folder that cannot be made is logged, and the save
    // database then falls back to memory.
    DataFolder(std::filesystem::path data, std::filesystem::path assets);

    // `dataOverride` (--data-dir) or else the XDG data folder, with the packaged assets.
    static DataFolder resolve(const std::optional<std::filesystem::path>& dataOverride);
    // $XDG_DATA_HOME/pawville when that is an absolute path, else $HOME/.local/share/pawville.
    static std::filesystem::path defaultDataPath(const EnvLookup& getenv);
    // The installed share folder when it exists, else the source tree's assets.
    static std::filesystem::path packagedAssets();

    const std::filesystem::path& data() const { return data_; }
    const std::filesystem::path& assets() const { return assets_; }
    // Files the game writes for a moment (a picture it shares): "temp" in the data folder, made
    // when asked. Ours alone, unlike the system's shared temporary folder.
    std::filesystem::path temporary() const;

private:
    std::filesystem::path data_;
    std::filesystem::path assets_;
};

} // namespace paw::platform
