#pragma once

#include "platform/device/EnvLookup.hpp"

#include <filesystem>
#include <optional>

namespace paw::platform {

// Where the game keeps what it writes (the save database, screenshots, downloads) and where the
// files it ships with are.
class DataFolder {
public:
    // Creates the data folder when missing; a folder that cannot be made is logged, and the save
    // database then falls back to memory.
    // `pictures` empty: "Pictures" in the data folder.
    DataFolder(std::filesystem::path data, std::filesystem::path assets, std::filesystem::path pictures = {});

    // `dataOverride` (--data-dir) or else the XDG data folder, with the packaged assets; the
    // player's pictures folder, or with an override that folder's own "Pictures", so a run with its
    // own data folder writes nothing elsewhere.
    static DataFolder resolve(const std::optional<std::filesystem::path>& dataOverride);
    // $XDG_DATA_HOME/pawville when that is an absolute path, else $HOME/.local/share/pawville.
    static std::filesystem::path defaultDataPath(const EnvLookup& getenv);
    // The installed share folder when it exists, else the source tree's assets.
    static std::filesystem::path packagedAssets();
    // $XDG_PICTURES_DIR, else the one the user's folder list (user-dirs.dirs) names, else
    // $HOME/Pictures; relative values are ignored, as the XDG rules say.
    static std::filesystem::path picturesPath(const EnvLookup& getenv);

    const std::filesystem::path& data() const { return data_; }
    const std::filesystem::path& assets() const { return assets_; }
    // Files the game writes for a moment (a picture it shares): "temp" in the data folder, made
    // when asked. Ours alone, unlike the system's shared temporary folder.
    std::filesystem::path temporary() const;
    // The photos the player keeps, made when asked.
    std::filesystem::path pictures() const;

private:
    std::filesystem::path data_;
    std::filesystem::path assets_;
    std::filesystem::path pictures_;
};

} // namespace paw::platform
