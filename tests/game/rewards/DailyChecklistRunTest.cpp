#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr std::int64_t kMorning = 1797760800000; // 2026-12-20 10:00 UTC
constexpr std::int64_t kMinute = 60'000;
// The day's checklist XP up to level 4.
constexpr int kDayXp = 250;
constexpr int kFoodNeed = 1;

std::string forPet(std::string_view key) {
    return keys::forBreed(key, breeds::borderCollie);
}

// The struck lines of the checklist in a dump: 1..6 the care lines, 7..10 the bonus ones.
std::vector<int> struckLines(const nlohmann::ordered_json& objects) {
    std::vector<int> out;
    for (int line = 1; line <= 10; ++line)
        if (shownInDump(objects, line <= 6 ? "line" + std::to_string(line) : "bonusLine" + std::to_string(line - 6)))
            out.push_back(line);
    return out;
}

// The list opened and closed again, then into the kitchen: the food button, three items into the
// bag, the bag shaken over the bowl.
std::string mealScript() {
    std::string shake = "at 34 drag /KitchenGame/foodBag 12 -144,0";
    for (int i = 0; i < 40; ++i)
        shake += i % 2 ? " -178,0" : " -110,0";
    return "at 14 tap activitesBtn\nat 21 tap Close_BtnClip\nat 26 tap right\nat 29 tap FoodB_2\n"
           "at 31 tap itemImage\nat 31.7 tap itemImage\nat 32.4 tap itemImage\n" +
           shake + "\nat 55 quit\n";
}

// Comes back the same day: the home as the player left it, with no accident waiting.
void sameDay(ScriptedRun& run, const std::string& script, int minutesLater) {
    run.welcomeAtHome = 0;
    run.relaunch(script, kMorning + minutesLater * kMinute);
    run.saveFile().saveInt("poopGame", 0);
}

// A player with only the food left on today's list sees five struck lines, feeds the pet and
// gets the day's XP; back later that day, the list shows all six struck and pays nothing more.
TEST(DailyChecklistRun, FeedingTheLastOpenNeedStrikesAllSixAndPaysTheDayOnce) {
    ScriptedRun run(firstRunGateScript() + "at 30 quit\n", kMorning);
    run.pastTheTutorial();
    run.runUntil(30);

    sameDay(run, mealScript(), 10);
    run.saveFile().saveStringList(forPet(keys::dailyActivites), {"Food"});
    platform::SaveFile::IntIntMap food, needs;
    for (int item : {61, 81, 100})
        food.insert_or_assign(item, 1);
    run.saveFile().saveIntIntMap(keys::itemStock, food);
    for (int need = 1; need <= 6; ++need)
        needs.insert_or_assign(need, need == kFoodNeed ? 40 : 80);
    run.saveFile().saveIntIntMap(forPet(keys::statsOfPet), needs);
    const int before = run.saveFile().loadInt(forPet(keys::currentxp));

    const auto listed = run.runUntil(20);
    ASSERT_TRUE(shownInDump(listed["objects"], "ToDoListCanvas_NOFF"));
    EXPECT_EQ(struckLines(listed["objects"]), (std::vector<int>{2, 3, 4, 5, 6})) << "the food line stays open";
    EXPECT_EQ(run.saveFile().loadInt(forPet(keys::currentxp)), before);
    const auto fed = run.runUntil(50);
    EXPECT_FALSE(shownInDump(fed["objects"], "foodBag")) << "the meal is over";
    EXPECT_EQ(run.saveFile().loadInt(forPet(keys::currentxp)), before + kDayXp);
    run.runUntil(55);

    sameDay(run, "at 14 tap activitesBtn\nat 31 quit\n", 40);
    EXPECT_TRUE(run.saveFile().loadStringList(forPet(keys::dailyActivites)).empty()) << "kept as done";
    const auto again = run.runUntil(20);
    ASSERT_TRUE(shownInDump(again["objects"], "ToDoListCanvas_NOFF"));
    EXPECT_EQ(struckLines(again["objects"]), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    run.runUntil(30);
    EXPECT_EQ(run.saveFile().loadInt(forPet(keys::currentxp)), before + kDayXp) << "once that day";
}

} // namespace
} // namespace paw::test
