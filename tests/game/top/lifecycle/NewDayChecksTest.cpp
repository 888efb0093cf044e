/*
 * Exercises the once-a-day checks through the home: a test reaches it, moves the clock or changes
 * the pet, comes back by a resume or a scene load, and reads what was stored. Two resets are told
 * apart, one for the whole game and one for each pet, with a saved day of their own. Whether the
 * game-wide one ran is seen from a marker value that it clears, so the marker has to be planted
 * before the step under test.
 */
#include "tests/game/top/lifecycle/NewDayFixture.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

#include <string>

namespace paw::test {
namespace {

constexpr std::string_view kDay7 = "Day7active_Android";

TEST_F(NewDayFixture, TheFirstStartRunsBothResetsAndCountsDayOneWithoutAnEvent) {
    reachHome();
    EXPECT_EQ(gameDay(), "01/15");
    EXPECT_EQ(petDay(breeds::borderCollie), "01/15");
    EXPECT_EQ(save().loadInt("dayCountSinceStart"), 1);
    EXPECT_EQ(daysPlayed(breeds::borderCollie), 1);
    for (const auto& logged : game.analytics().events())
        EXPECT_EQ(logged.event.name.find("Day"), std::string::npos) << logged.event.name;
}

TEST_F(NewDayFixture, SevenDistinctDatesSendTheDaySevenEventOnceAndTheEighthNothing) {
    reachHome();
    // The start on 15 January was already day one, so these six dates bring the count to seven.
    // The gaps between them show that the days need not be consecutive.
    const char* dates[] = {"2026-01-16T12:00:00Z", "2026-01-18T12:00:00Z", "2026-02-01T12:00:00Z",
                           "2026-02-02T12:00:00Z", "2026-03-10T12:00:00Z", "2026-03-11T12:00:00Z"};
    for (const char* date : dates) {
        EXPECT_EQ(game.analytics().count(kDay7), 0u) << "before " << date;
        setClock(date);
        pauseAndResume();
    }
    EXPECT_EQ(save().loadInt("dayCountSinceStart"), 7);
    EXPECT_EQ(game.analytics().count(kDay7), 1u);
    EXPECT_EQ(save().loadInt("day7sent"), 1);

    setClock("2026-03-12T12:00:00Z");
    pauseAndResume();
    EXPECT_EQ(save().loadInt("dayCountSinceStart"), 8);
    EXPECT_EQ(game.analytics().count(kDay7), 1u);
    EXPECT_EQ(save().loadInt("day7sent"), 1);
}

TEST_F(NewDayFixture, AResumeOnTheSameDayChecksWithoutAReset) {
    reachHome();
    markGameWide();
    auto* checks = world().findObjectOfType<OnceAdayCodeRunLocal>();
    ASSERT_NE(checks, nullptr);
    // Emptied so that finding the day here again proves the check ran, although no reset followed.
    checks->currentDay.clear();
    game.clock().advance(3 * 3600);
    pauseAndResume();
    EXPECT_EQ(checks->currentDay, "01/15") << "the check ran";
    EXPECT_FALSE(gameWideRan());
    EXPECT_EQ(daysPlayed(breeds::borderCollie), 1);
}

TEST_F(NewDayFixture, AnotherPetOnTheSameDayGetsOnlyItsOwnReset) {
    reachHome();
    markGameWide();
    ReturnInfo::getBreed = breeds::shibaInu;
    goAndLand(3, sceneNames::MainActivity);
    EXPECT_EQ(petDay(breeds::shibaInu), "01/15");
    EXPECT_EQ(daysPlayed(breeds::shibaInu), 1);
    EXPECT_EQ(daysPlayed(breeds::borderCollie), 1);
    EXPECT_FALSE(gameWideRan());
}

// The pet's new day reaches the home's random events: a seventh day played arms the first anniversary.
TEST_F(NewDayFixture, ThePetsNewDayAtTheHomeArmsTheAnniversaryOnceItsDayHasPassed) {
    reachHome();
    auto* events = world().findObjectOfType<RandomEventsLogic>();
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->anniversaryON) << "day one";
    // Planted in the preference that daysPlayed() reads, which spares the test from playing
    // through the days one by one.
    game.preferences().setInt("obletnica" + std::string(breeds::borderCollie), 7);
    setClock("2026-01-16T12:00:00Z");
    pauseAndResume();
    EXPECT_TRUE(events->anniversaryON);
}

struct ClockMove {
    const char* name;
    const char* to;
    bool newDay;
    const char* day;
};

// The local "MM/dd" alone decides; a move is seen at the next resume.
TEST_F(NewDayFixture, MovingTheClockWhileTheGameRunsIsSeenAtTheNextResume) {
    // The moves build on one another, each starting from the date the last one left. Going back
    // from 01/16 to 01/15 is a new day because the text differs; a year later the text is "01/15"
    // again, so no reset runs.
    const ClockMove moves[] = {
        {"across midnight", "2026-01-16T00:00:30Z", true, "01/16"},
        {"back a day", "2026-01-15T10:00:00Z", true, "01/15"},
        {"a year on, same date", "2027-01-15T10:00:00Z", false, "01/15"},
    };
    // Set before the home is reached, so the first check stores 01/15 one minute before midnight.
    game.clock().setUtcMilliseconds(*platform::Clock::parseUtc("2026-01-15T23:59:00Z"));
    reachHome();
    for (const ClockMove& move : moves) {
        SCOPED_TRACE(move.name);
        markGameWide();
        setClock(move.to);
        game.frame();
        EXPECT_FALSE(gameWideRan()) << "nothing before the resume";
        pauseAndResume();
        EXPECT_EQ(gameWideRan(), move.newDay);
        EXPECT_EQ(gameDay(), move.day);
        EXPECT_EQ(petDay(breeds::borderCollie), move.day);
    }
}

} // namespace
} // namespace paw::test
