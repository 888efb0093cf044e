#pragma once

#include "tests/support/TestGame.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {

// The game on fresh stores: a test writes what the stores should hold before the start, then
// starts the first scene, which creates the hub and the between-scene store.
struct HubFixture : ::testing::Test {
    TestGame game;

    platform::SaveFile& save() { return game.saveFile(); }
    platform::PreferenceStore& prefs() { return game.preferences(); }

    ReturnInfo& startGame() {
        game.loadScene("SplashyFirstAsyncB");
        EXPECT_NE(ReturnInfo::Instance(), nullptr);
        EXPECT_NE(BetweenScenesSave::Instance(), nullptr);
        return *ReturnInfo::Instance();
    }
    BetweenScenesSave& carried() { return *BetweenScenesSave::Instance(); }
};

} // namespace paw::test
