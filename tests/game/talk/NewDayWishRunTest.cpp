#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace paw::test {
namespace {

constexpr std::int64_t kFirstDay = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kNextDay = kFirstDay + 24 * 3600 * 1000;
constexpr int kLevelThreeXp = 500;
constexpr int kLevelFourXp = 750;

// What the collie says when a need of the day is open.
std::set<std::string> wishes() {
    const LanguageChangeClass texts;
    std::set<std::string> all;
    for (const char* need : {"food", "water", "flee", "tick", "teeth", "dirty", "play", "energy"})
        all.emplace(texts.dogsayingwhatswrong("USA", need, "bordercolli"));
    return all;
}

int woofs(const nlohmann::ordered_json& state) {
    const auto& sounds = state["soundsPlayed"];
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), "woof"));
}

// A player of 17, past the tutorial, passes the gate on one day; the next day the home opens on its
// own (about 9 s in), without the welcome, and the player walks to the kitchen at 12 s.
struct NewDayWishRun : testing::Test {
    nlohmann::ordered_json cameBackAndWalked(int xp) {
        run.pastTheTutorial();
        run.welcomeAtHome = 0;
        run.runUntil(20);
        ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, "bordercolli"), xp);
        run.relaunch("at 12 tap right\nat 30 quit\n", kNextDay);
        atHome = run.runUntil(11.9);
        return run.runUntil(16);
    }
    ScriptedRun run{firstRunGateScript(17) + "at 25 quit\n", kFirstDay};
    nlohmann::ordered_json atHome;
};

TEST_F(NewDayWishRun, AtLevelFourTheWishAfterTheWalkIsSpoken) {
    const auto after = cameBackAndWalked(kLevelFourXp);
    ASSERT_EQ(atHome["scene"], "MainActivity");
    // The new day's first wish comes 1 s in, before the voice is ready 1.5 s after the start.
    EXPECT_EQ(woofs(atHome), 1);
    EXPECT_TRUE(atHome["spoken"].empty());

    const std::string line = shownText(after["objects"], "DogSayText");
    EXPECT_TRUE(wishes().count(line)) << line;
    ASSERT_FALSE(after["spoken"].empty());
    EXPECT_EQ(after["spoken"].back()["text"], line);
    EXPECT_EQ(woofs(after), 1) << "no more woofs once the voice is ready";
}

TEST_F(NewDayWishRun, AtLevelThreeTheWishIsAWoof) {
    const auto after = cameBackAndWalked(kLevelThreeXp);
    const std::string line = shownText(after["objects"], "DogSayText");
    EXPECT_TRUE(wishes().count(line)) << line;
    EXPECT_TRUE(after["spoken"].empty());
    EXPECT_GT(woofs(after), woofs(atHome));
}

} // namespace
} // namespace paw::test
