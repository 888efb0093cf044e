/*
 * Picks the shared store's folder: the override if one is given, else a sibling of the default
 * data folder, so /x/game leads to /x/pawville-cloud.
 */
#include "platform/cloud/CloudFolder.hpp"

#include "platform/save/AbsolutePath.hpp"
#include "platform/save/DataFolder.hpp"

namespace paw::platform {

namespace {
constexpr const char* kFolderName = "pawville-cloud";
}

std::filesystem::path cloudFolder(const std::optional<std::filesystem::path>& dirOverride,
                                  const EnvLookup& getenv) {
    if (dirOverride) return absolutePath(*dirOverride);
    return absolutePath(DataFolder::defaultDataPath(getenv).parent_path() / kFolderName);
}

} // namespace paw::platform
