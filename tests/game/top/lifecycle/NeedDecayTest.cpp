#include "tests/game/top/lifecycle/NewDayFixture.hpp"

#include "game/care/needs/statsLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/lifecycle/timerLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/ClipBoardLogic.hpp"

#include <array>

namespace paw::test {
namespace {

struct NeedDecayFixture : NewDayFixture {
    statsLogic* panel = nullptr;

    void SetUp() override {
        NewDayFixture::SetUp();
        DogPlayLogic::tutorialRunning = false;
        reachHome();
        panel = world().findObjectOfType<statsLogic>();
        ASSERT_NE(panel, nullptr);
        // A fresh clock, so each stretch below is measured from the start.
        world().findObjectOfType<timerLogic>()->countTimer = 0;
    }
    // food, drinks, energy, fun, health, hygiene
    std::array<int, 6> shown() const {
        return {panel->food_Val, panel->drinks_Val, panel->energy_Val,
                panel->fun_Val,  panel->health_Val, panel->hygiene_Val};
    }
};

TEST_F(NeedDecayFixture, WithEveryActivityDoneTheNeedsFallOneStepEvery360Seconds) {
    ReturnInfo::Instance()->dailyActivitesNew.clear();
    // Today's prize is taken: its XP would level the pet up and leave the home.
    world().findObjectOfType<ClipBoardLogic>()->canCollectRewardDaily = false;
    const auto start = shown();
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        game.advance(359);
        const auto before = shown();
        game.advance(2);
        const auto after = shown();
        const std::array<int, 6> fall{1, 2, 2, 2, 1, 1};
        for (size_t need = 0; need < fall.size(); ++need) {
            EXPECT_EQ(before[need], start[need] - (step - 1) * fall[need]) << "need " << need + 1;
            EXPECT_EQ(after[need], start[need] - step * fall[need]) << "need " << need + 1;
        }
    }
}

TEST_F(NeedDecayFixture, NothingFallsWhileAnActivityIsOpenOrATutorialRuns) {
    const auto start = shown();
    ReturnInfo::Instance()->dailyActivitesNew = {"Food"};
    game.advance(361);
    EXPECT_EQ(shown(), start);
    ReturnInfo::Instance()->dailyActivitesNew.clear();
    DogPlayLogic::tutorialRunning = true;
    game.advance(361);
    DogPlayLogic::tutorialRunning = false;
    EXPECT_EQ(shown(), start);
}

// The needs are reset before the panel reads them: it shows the new-day values, not the old ones.
TEST_F(NeedDecayFixture, ANewDayResetsTheNeedsBeforeThePanelShowsThem) {
    BetweenScenesSave& carried = *BetweenScenesSave::Instance();
    carried.statsPet[1] = 3;
    panel->food_Val = -7;
    setClock("2026-01-16T12:00:00Z");
    pauseAndResume();
    EXPECT_EQ(carried.statsPet[1], carried.defFood);
    EXPECT_EQ(panel->food_Val, carried.defFood);
    EXPECT_EQ(panel->hygiene_Val, carried.statsPet[6]);
}

} // namespace
} // namespace paw::test
