#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace paw::test {

// One file of a handmade archive; any name at all, a link or a folder, so the tests can make the
// archives a careful unpacker must refuse.
struct ZipEntry {
    std::string name;
    std::string data;
    bool link = false;
    // The Unix mode as stored, type bits and all; none: a file, a folder or a link as above.
    std::optional<std::uint32_t> mode{};
};

// The bytes of a stored (uncompressed) zip archive of the entries, in order, duplicates included.
std::string makeZip(const std::vector<ZipEntry>& entries);

} // namespace paw::test
