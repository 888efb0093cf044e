#include "tests/support/ScriptedRun.hpp"

#include "platform/ads/AdService.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr double kOffered = 31, kAnswered = 34, kEaten = 48;

// Right into the kitchen, the snack button without a snack, then Yes on the offer.
std::string snackAdScript() {
    return firstRunGateScript() + "at 27 tap right\nat 29 tap SnackB_3\n"
                                  "at 32 tap yesBtn\nat 50 quit\n";
}

// The volumes the game's sound output was set to, in order.
std::vector<float> outputVolumes(const nlohmann::ordered_json& ads) {
    std::vector<float> volumes;
    for (const auto& change : ads["outputVolume"])
        volumes.push_back(change[1].get<float>());
    return volumes;
}

int snacks(ScriptedRun& run) {
    return run.preferences().getInt("snacks", 0);
}

TEST(SnackAdRun, AWatchedAdGivesThePetItsSnackOnce) {
    ScriptedRun run(snackAdScript());
    run.pastTheTutorial();
    const auto offered = run.runUntil(kOffered);
    ASSERT_TRUE(shownInDump(offered["objects"], "snackAddWatch_NOFF"));
    EXPECT_EQ(shownText(offered["objects"], "snackQuestion"), "Watch an Ad?\n(Get 1 snack)");
    const auto answered = run.runUntil(kAnswered);
    EXPECT_FALSE(shownInDump(answered["objects"], "snackAddWatch_NOFF"));
    EXPECT_FALSE(shownInDump(answered["objects"], "sorryNoAds_NOFF"));
    EXPECT_EQ(snacks(run), 1) << "the snack came with the ad";
    // The dump's record of it: one rewarded ad, the game's sound off while it ran and back after.
    const auto& ads = answered["ads"];
    ASSERT_EQ(ads["shown"].size(), 1u) << ads.dump();
    EXPECT_TRUE(ads["shown"][0]["rewarded"].get<bool>());
    EXPECT_EQ(outputVolumes(ads), (std::vector<float>{0, 1})) << ads.dump();
    run.runUntil(kEaten);
    EXPECT_EQ(snacks(run), 0) << "and the pet ate it";
}

TEST(SnackAdRun, NoAdShowsTheNoticeAndThePetGoesOn) {
    ScriptedRun run(snackAdScript());
    run.pastTheTutorial();
    run.setAdOutcome(platform::AdOutcome::NoFill);
    const auto answered = run.runUntil(kAnswered);
    EXPECT_TRUE(shownInDump(answered["objects"], "sorryNoAds_NOFF"));
    EXPECT_EQ(shownText(answered["objects"], "noAdsText"),
              "Please try again later,\ncurrently there are no Ads :(");
    EXPECT_FALSE(shownInDump(answered["objects"], "loadingAdd_NOFF"));
    EXPECT_EQ(snacks(run), 0);
    EXPECT_TRUE(answered["ads"]["shown"].empty());
    // The sound goes off for the try and comes back with the notice.
    EXPECT_EQ(outputVolumes(answered["ads"]), (std::vector<float>{0, 1})) << answered["ads"].dump();
}

} // namespace
} // namespace paw::test
