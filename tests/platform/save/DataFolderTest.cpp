/*
 * Checks how the data and pictures folders are chosen from the environment, and that they exist
 * once a data folder is in use. The path rules take a lookup function in place of the real
 * environment, so each case supplies its own variables and the player's settings play no part.
 * Folders that are really created stay inside a scratch folder.
 */
#include "platform/save/DataFolder.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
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
        // Behaves like getenv: null for a variable that is not set, but an empty string for one
        // set to nothing, which the third case needs. The pointer refers into the case's own map
        // and stays valid while the case is in use.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DataFolder::defaultDataPath(lookup), std::filesystem::path(c.expected)) << c.expected;
    }
}

TEST(DataFolderTest, MissingFoldersAreCreated) {
    test::TempFolder temp;
    // None of the three levels exists yet, so the constructor has to create the parents as well.
    const auto data = temp.path() / "a" / "b" / "pawville";
    DataFolder folder(data, temp.path() / "assets");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(folder.data(), data);
    EXPECT_EQ(DataFolder::resolve(data).data(), data) << "--data-dir wins over the default";
}

// The cases follow the order of precedence: an absolute XDG_PICTURES_DIR variable wins, then the
// entry in user-dirs.dirs under the config folder with $HOME filled in, then Pictures under the
// home folder.
TEST(DataFolderTest, PicturesGoWhereTheDesktopKeepsThePlayersPictures) {
    test::TempFolder temp;
    const std::filesystem::path config = temp.path() / "config";
    std::filesystem::create_directories(config);
    const struct {
        std::map<std::string, std::string> env;
        std::string userDirs;
        std::filesystem::path expected;
    } cases[] = {
        {{{"XDG_PICTURES_DIR", "/pics"}, {"HOME", "/home/me"}}, "", "/pics"},
        {{{"HOME", "/home/me"}, {"XDG_CONFIG_HOME", config.string()}},
         "# written by the desktop\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/me/Bilder"},
        {{{"HOME", "/home/me"}, {"XDG_CONFIG_HOME", config.string()}},
         "XDG_PICTURES_DIR=\"/srv/photos\"\n",
         "/srv/photos"},
        // A relative value, in the variable or the list, is to be ignored.
        {{{"XDG_PICTURES_DIR", "pics"}, {"HOME", "/home/me"}, {"XDG_CONFIG_HOME", config.string()}},
         "XDG_PICTURES_DIR=\"photos\"\n",
         "/home/me/Pictures"},
    };
    for (const auto& c : cases) {
        // Opening the file truncates it, so no case sees the list of the one before, and the
        // temporary stream closes it before picturesPath reads it.
        std::ofstream(config / "user-dirs.dirs") << c.userDirs;
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DataFolder::picturesPath(lookup), c.expected) << c.expected;
    }
    // A run with its own data folder keeps its pictures in it.
    const auto data = temp.path() / "run";
    EXPECT_EQ(DataFolder::resolve(data).pictures(), data / "Pictures");
    // Nothing above created "run", so both it and its Pictures folder come from the calls on the
    // line before.
    EXPECT_TRUE(std::filesystem::is_directory(data / "Pictures"));
}

} // namespace
} // namespace paw::platform
