#pragma once

#include "tests/support/TestGame.hpp"

#include "cloud/AdminCommands.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {

// The operators' tool on the game's store: the shared content replaced, a picture put in storage.
inline void admin(TestGame& game, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    ASSERT_EQ(cloud::runAdmin(game.dataDir() / "cloud-store", args, out, err), 0) << err.str();
}

inline void publishWorld(TestGame& game, const std::string& json) {
    const auto file = game.dataDir() / "world.json";
    std::ofstream(file) << json;
    admin(game, {"seed-world", file.string()});
}

inline void publishPicture(TestGame& game) {
    const auto file = game.dataDir() / "picture.jpg";
    std::ofstream(file) << "\xff\xd8 the day's picture \xff\xd9";
    admin(game, {"put-object", "Puzzle/POT.jpg", file.string()});
}

// The first scene with the cloud up on the given shared content.
struct CloudUp {
    TestGame game;
    explicit CloudUp(const std::string& world) {
        publishWorld(game, world);
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        game.cloud().answerStartup(platform::Cloud::Status::Available);
        game.frame();
    }
    CloudGet& hub() { return *CloudGet::instance; }
    platform::SaveFile& save() { return game.saveFile(); }
};

} // namespace paw::test
