/*
 * Gives cloud tests a booted game with a signed-in player, and helpers that turn the cloud
 * double's callbacks into plain calls. Each helper starts a request and runs the game until its
 * callback has fired or a limit of 5 is reached, so a test can use the result on the next line.
 * Reads and writes go to the node named by uid, which SetUp fills in.
 */
#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "game/cloud/CloudGet.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace paw::test {

// The persistent services up, the cloud available and a player signed in through the cloud double.
struct ProgressFixture : StartupFixture {
    std::string uid;

    void SetUp() override {
        StartupFixture::SetUp();
        boot();
        game.frame();
        uid = signIn();
        ASSERT_FALSE(uid.empty());
    }

    CloudGet& hub() { return *CloudGet::instance; }
    platform::SaveFile& save() { return game.saveFile(); }
    platform::PreferenceStore& prefs() { return game.preferences(); }

    std::string signIn() {
        auto& cloud = game.cloud();
        bool signedIn = false;
        // The game service comes first, since it supplies the auth code that the cloud sign-in
        // needs.
        EXPECT_TRUE(game.signInGameService());
        cloud.signInWithAuthCode(cloud.gameService().serverAuthCode(),
                                 [&](platform::CloudResult r) { signedIn = r.ok(); });
        runUntil([&] { return signedIn; }, 5);
        return cloud.currentUserId().value_or("");
    }

    // The node under the player's, read once; absent when the read fails.
    cloud::Snapshot node(const std::string& below = "") {
        // Stays empty until the callback runs, which tells a pending read from one that answered
        // with an absent node.
        std::optional<cloud::Snapshot> got;
        // An empty path reads the player's whole node; "a/b" reads uid + "/a/b".
        game.cloud().read(cloud::Database::Main, below.empty() ? uid : uid + "/" + below,
                          [&](platform::CloudResult, cloud::Snapshot s) { got = std::move(s); });
        runUntil([&] { return got.has_value(); }, 5);
        return got.value_or(cloud::Snapshot());
    }
    void writeRaw(const std::string& below, const std::string& json) {
        bool done = false;
        game.cloud().writeRaw(cloud::Database::Main, uid + "/" + below, json, [&](platform::CloudResult r) {
            // A refused write fails the test with the cloud's error, but still ends the wait.
            EXPECT_TRUE(r.ok()) << r.error;
            done = true;
        });
        runUntil([&] { return done; }, 5);
    }
    // Lets the cloud's answers arrive.
    void settle() { game.advance(0.5); }
};

} // namespace paw::test
