/*
 * Publishes a daily picture into a cloud store through the admin commands, for runs that then use
 * that store.
 */
#pragma once

#include "cloud/AdminCommands.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {

inline const std::filesystem::path kDailyPicture =
    std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "app" / "pictures" / "daily-picture.jpg";

// A store with picture version `version` published as operators do.
inline void publishDailyPicture(const std::filesystem::path& store, int version) {
    const auto world = store.parent_path() / "world.json";
    // Version 2 gives "puzzle":"2" and an address ending in /2. The file is closed with this
    // statement, before seed-world reads it.
    std::ofstream(world) << R"({"puzzle":")" << version << R"(","puzzleUrl":"https://pictures.pawville.app/)"
                         << version << R"("})";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"seed-world", world.string()},
                                                 {"put-object", "Puzzle/POT.jpg", kDailyPicture.string()}}) {
        std::ostringstream out, err;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(cloud::runAdmin(store, args, out, err), 0) << err.str();
    }
}

} // namespace paw::test
