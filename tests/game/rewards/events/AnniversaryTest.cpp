/*
 * Sets the breed's day counter by hand, lets a new day start and checks whether an anniversary is
 * armed, shown, rewarded and marked as done. The counter and the marks for the three stages live
 * in the preferences per breed, so they carry over from one simulated day to the next. The panel
 * text is tested on its own, without a game.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"

#include "game/core/lifecycle/DayKeys.hpp"
#include "game/rewards/events/AniverseryLogic.hpp"
#include "game/rewards/events/RandomEventKeys.hpp"

namespace paw::test {
namespace {

struct Anniversary : EventsFixture {
    std::string counter() { return keys::forBreed(keys::obletnica, ReturnInfo::getBreed); }
    int stage(std::string_view key) { return prefs().getInt(keys::forBreed(key, ReturnInfo::getBreed)); }
};

// Day 35 is past all three stages, so one panel, "#3", and one cake settle them together. With the
// three marks set, day 36 arms nothing.
TEST_F(Anniversary, AMissedFirstAnniversaryIsDoneWithTheLaterOneAndDoesNotComeBack) {
    prefs().setInt(counter(), 35);
    events().onNewDaySetRandomEvents();
    ASSERT_TRUE(events().anniversaryON);
    const int cakes = hub().itemStockGet(124);
    events().randomEventsStartAtInt = 1;
    counted(1);
    game.advance(0.6 + 4.6);
    EXPECT_TRUE(events().anniversaryPanel->activeSelf());
    EXPECT_EQ(events().anniversaryPanel->getComponent<AniverseryLogic>()->mainText->text().substr(0, 3),
              "#3 ");
    game.advance(13);
    EXPECT_FALSE(events().anniversaryPanel->activeSelf());
    EXPECT_FALSE(events().randomEventRunning);
    EXPECT_EQ(hub().itemStockGet(124), cakes + 1);
    for (auto key : {keys::obletnica1Done, keys::obletnica2Done, keys::obletnica3Done})
        EXPECT_EQ(stage(key), 1);
    EXPECT_EQ(saveFile().loadInt(keys::randomDone), 0) << "the day's event is still to come";

    prefs().setInt(counter(), 36);
    events().onNewDaySetRandomEvents();
    EXPECT_FALSE(events().anniversaryON);
}

TEST_F(Anniversary, EachStageArmsOnceItsDayHasPassed) {
    struct Case {
        int day;
        bool armed;
    };
    for (const Case c : {Case{6, false}, {7, true}, {13, true}, {29, true}, {30, true}}) {
        // Cleared for each case, or an armed day would carry over into the next one.
        events().anniversaryON = false;
        prefs().setInt(counter(), c.day);
        events().onNewDaySetRandomEvents();
        EXPECT_EQ(events().anniversaryON, c.armed) << c.day;
    }
    prefs().setInt(keys::forBreed(keys::obletnica1Done, ReturnInfo::getBreed), 1);
    events().anniversaryON = false;
    prefs().setInt(counter(), 13);
    events().onNewDaySetRandomEvents();
    EXPECT_FALSE(events().anniversaryON) << "stage 2 needs a day above 13";
}

// Day 13 still belongs to stage 1, matching the strict limit used for arming.
TEST(AnniversaryPanel, TheStageFollowsTheDayCounter) {
    EXPECT_EQ(AniverseryLogic::panelText(0, "gift"), "#1 gift");
    EXPECT_EQ(AniverseryLogic::panelText(13, "gift"), "#1 gift");
    EXPECT_EQ(AniverseryLogic::panelText(20, "gift"), "#2 gift");
    EXPECT_EQ(AniverseryLogic::panelText(31, "gift"), "#3 gift");
}

} // namespace
} // namespace paw::test
