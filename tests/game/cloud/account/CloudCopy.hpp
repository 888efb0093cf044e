#pragma once

#include "tests/support/TestGame.hpp"

#include "platform/cloud/GameService.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {

// The data folder's account's copy in the cloud, written as that player on another computer would;
// the game service is signed out again after.
inline void writeCloudCopy(TestGame& game, int coins) {
    auto& cloud = game.cloud();
    ASSERT_TRUE(game.signInGameService());
    bool written = false;
    cloud.signInWithAuthCode(cloud.gameService().serverAuthCode(), [&](platform::CloudResult) {
        const std::string uid = cloud.currentUserId().value_or("");
        cloud.writeRaw(cloud::Database::Main, uid + "/SaveData",
                       "{\"coins\":" + std::to_string(coins) +
                           ",\"flowers\":[0,0,0,0,0,0,0,0,0,0,0,0],\"butNumber\":[0,0,0,0,0,0,0,0,0,0,0,0],"
                           "\"itemStock\":[61,4]}",
                       [&](platform::CloudResult r) { written = r.ok(); });
    });
    game.advance(0.5);
    ASSERT_TRUE(written);
    cloud.gameService().signOut();
}

} // namespace paw::test
