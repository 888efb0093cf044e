/*
 * Checks where the game keeps its data: the default path worked out from environment values, and
 * the creation of a folder that is not there yet. The environment comes in as a lookup function,
 * so the process's own variables play no part in the path cases.
 */
#include "platform/DataFolder.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace paw::platform {
namespace {

TEST(DataFolderTest, DefaultFollowsTheXdgRules) {
    const struct {
        std::map<std::string, std::string> env;
        const char* expected;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data/me"}, {"HOME", "/home/me"}}, "/data/me/pawville"},
        {{{"HOME", "/home/me"}}, "/home/me/.local/share/pawville"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/me"}}, "/home/me/.local/share/pawville"},
        // A relative XDG value is to be ignored.
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/me"}}, "/home/me/.local/share/pawville"},
    };
    for (const auto& c : cases) {
        // Answers as getenv does: null for an unset name, which differs from a name set to "". The
        // pointer leads into c.env and stays valid as long as the case does.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DataFolder::defaultDataPath(lookup), std::filesystem::path(c.expected)) << c.expected;
    }
}

TEST(DataFolderTest, MissingFoldersAreCreated) {
    test::TempFolder temp;
    // Neither a nor b exists yet, so the parents have to be created too.
    const auto data = temp.path() / "a" / "b" / "pawville";
    DataFolder folder(data, temp.path() / "assets");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(folder.data(), data);
    EXPECT_EQ(DataFolder::resolve(data).data(), data) << "--data-dir wins over the default";
}

} // namespace
} // namespace paw::platform
