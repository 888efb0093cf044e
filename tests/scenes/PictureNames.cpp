/*
 * Looks a sprite name up in the picture table, then as a .png file under the assets. The table is
 * read once, on the first call, and kept.
 */
#include "tests/scenes/PictureNames.hpp"

#include "tools/pictures/PictureTable.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace paw::test {
namespace {

const std::filesystem::path kAssets = PAW_SOURCE_ASSETS;

const std::set<std::string, std::less<>>& tableNames() {
    static const std::set<std::string, std::less<>> names = [] {
        std::vector<std::string> errors;
        std::set<std::string, std::less<>> read;
        for (const auto& row : pictures::readPictureTable(
                 kAssets.parent_path() / "scenes" / "common" / "Pictures.table", errors))
            read.insert(row.name);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return read;
    }();
    return names;
}

} // namespace

bool hasPicture(std::string_view sprite) {
    // With an error code passed, a failed file lookup gives false instead of throwing.
    std::error_code error;
    return tableNames().contains(sprite) ||
           std::filesystem::is_regular_file(kAssets / (std::string(sprite) + ".png"), error);
}

} // namespace paw::test
