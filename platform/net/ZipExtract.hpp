#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace paw::platform {

// Unpacks an archive that came from outside, so nothing in it is trusted: only top-level regular
// files that `accepts` names are taken (folders, links, "..", absolute, nested and repeated names
// are refused here, whatever `accepts` says; an entry with no file type is a regular file), each
// within the size cap, the archive's own checks (CRC) passing. Every file is written under a
// temporary name and renamed into place only once all of them are complete, so a refused or
// damaged archive leaves nothing new in the folder.
struct ZipRules {
    std::function<bool(std::string_view name)> accepts;
    // The file that must be in the archive.
    std::string required;
    // Uncompressed bytes allowed per entry and for the whole archive.
    std::int64_t maxEntryBytes = 0;
    std::int64_t maxTotalBytes = 0;
};

class ZipExtract {
public:
    // 1 is success; every other value is a refusal or an error (logged).
    enum Result : int {
        Ok = 1,
        CannotOpen = -1,
        Refused = -2,
        TooLarge = -3,
        Damaged = -4,
        CannotWrite = -5,
        Missing = -6,
    };

    static int extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
                       const ZipRules& rules);
};

} // namespace paw::platform
