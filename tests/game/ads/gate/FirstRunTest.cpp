/*
 * Plays a new player's first start headlessly from a script, then starts the game again on the
 * same data folder and steps it frame by frame. The two runs share only that folder, so whatever
 * the second one skips has to come from what the first one saved. The inner block ends the first
 * runner before the second is built.
 */
#include "app/HeadlessRunner.hpp"
#include "app/Script.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/gate/AgeConsentEvents.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/flow/splashyLogicNew.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/device/Device.hpp"
#include "platform/cloud/HeadlessAnalytics.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/ads/SimulatedAdNetworkOne.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

using platform::AdContentRating;

app::RunOptions runOn(const std::filesystem::path& data, double seconds) {
    app::RunOptions options;
    options.headless = true;
    options.dataDir = data;
    options.seconds = seconds;
    options.seed = 1;
    return options;
}

TEST(FirstRun, TapsThroughTheGateToTheHomeAndTheNextStartSkipsIt) {
    TempFolder temp;
    {
        const app::Script script = app::parseScript(firstRunGateScript());
        ASSERT_TRUE(script.error.empty()) << script.error;
        app::HeadlessRunner runner(runOn(temp.path(), 20), script);
        runner.run();
        EXPECT_EQ(runner.game().world().activeSceneName(), "MainActivity");
        platform::Device& device = runner.game().device();
        // The age has to reach both stores, the preferences and the save file.
        EXPECT_EQ(device.preferences->getInt("AgeSet"), 6);
        EXPECT_EQ(device.saveFile->loadInt("AgeSet"), 6);
        EXPECT_EQ(device.preferences->getInt("terms"), 1);
        EXPECT_EQ(runner.game().adsOne().ratings(), std::vector<AdContentRating>{AdContentRating::G});
        EXPECT_EQ(runner.game().analytics().count(ageConsent::notOldEnough), 1u);
        runner.game().world().quit();
    }

    // No script is passed this time, so the home is reached only if the splash moves on without a
    // tap.
    app::HeadlessRunner again(runOn(temp.path(), 20), std::nullopt);
    engine::World& world = again.game().world();
    double firstFrame = -1;
    bool gateShown = false;
    while (!again.finished() && world.activeSceneName() != "MainActivity") {
        again.frame();
        auto* splash = world.findObjectOfType<splashyLogicNew>();
        if (!splash) continue;
        // The -1 means not seen yet, so only the first frame with a prepared video sets the time.
        if (firstFrame < 0 && splash->videoIsPrepared) firstFrame = again.elapsed();
        // Once true it stays true, so a gate window that is open for a single frame still fails
        // the test.
        gateShown = gateShown || splash->ageSelectWindow->activeSelf() ||
                    splash->TermsAndConditionsWindow->activeSelf();
    }
    ASSERT_EQ(world.activeSceneName(), "MainActivity");
    ASSERT_GE(firstFrame, 0);
    // The tolerance is two and a half steps of a sixtieth of a second, about 0.042 s, because both
    // moments are noticed only at the end of a frame.
    EXPECT_NEAR(again.elapsed() - firstFrame, 7 + GameManager::loadDelay, 2.5 / 60);
    EXPECT_FALSE(gateShown);
    EXPECT_EQ(again.game().adsOne().ratings(), std::vector<AdContentRating>{AdContentRating::G});
}

} // namespace
} // namespace paw::test
