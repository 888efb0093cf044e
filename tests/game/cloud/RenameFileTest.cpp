/*
 * Checks on real files in a temporary folder that CloudGet::RenameFile moves a file when the
 * target name is free and otherwise reports false with both files untouched.
 */
#include "tests/support/TempFolder.hpp"

#include "game/cloud/CloudGet.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace paw::test {
namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RenameFile, MovesOntoAFreeNameOnlyAndNeverOverwrites) {
    TempFolder temp;
    const auto video = temp / "shibainumain", kept = temp / "shibainumain.mp4";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the rename.
    std::ofstream(video) << "new";
    std::ofstream(kept) << "old";
    EXPECT_FALSE(CloudGet::RenameFile(video.string(), kept.string()));
    EXPECT_EQ(contentOf(video), "new") << "the source stays where it was";
    EXPECT_EQ(contentOf(kept), "old") << "the file there is not replaced";

    std::filesystem::remove(kept);
    EXPECT_TRUE(CloudGet::RenameFile(video.string(), kept.string()));
    EXPECT_FALSE(std::filesystem::exists(video));
    EXPECT_EQ(contentOf(kept), "new");
    // The move above used up the source, so this call must fail without creating its target.
    EXPECT_FALSE(CloudGet::RenameFile(video.string(), (temp / "other").string())) << "no source";
    EXPECT_FALSE(std::filesystem::exists(temp / "other"));
}

} // namespace
} // namespace paw::test
