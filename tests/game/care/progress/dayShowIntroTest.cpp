/*
 * Checks which day number the day card shows and when its heart fills. The first test calls the
 * day calculation directly with plain numbers. The others go through the running home: they set a
 * level, write a saved day where needed, open the card and read its texts and heart sprite as game
 * time advances. The saved day is compared with the fixture's clock, so the level has to be set
 * and the day written before the card is shown.
 */
#include "tests/game/memories/MemoriesFixture.hpp"

#include "engine/ui/Image.hpp"
#include "game/care/progress/dayShowIntro.hpp"

#include <tuple>

namespace paw::test {
namespace {

// A saved day equal to today gives the level minus one, marked completed, but never less than day
// 1: level 6 gives 5, and level 1 stays at 1. Saved yesterday, level 6 gives 6, and so does day
// 365 seen on day 1, across the new year.
TEST(dayShowIntroDay, CountsTheDaysByLevelAndTheDayTheLastLevelWasReached) {
    // level, saved day of the year, today, day shown, completed
    const std::tuple<int, int, int, int, bool> cases[] = {
        {1, 0, 15, 1, false},  {1, 15, 15, 1, true},   {6, 15, 15, 5, true}, {6, 14, 15, 6, false},
        {6, 365, 1, 6, false}, {6, 200, 15, 5, false}, {6, 0, 1, 6, false},  {2, 1, 1, 1, true},
    };
    for (const auto& [level, saved, today, day, completed] : cases) {
        bool done = false;
        EXPECT_EQ(dayShowIntro::dayNumber(level, saved, today, done), day)
            << level << " " << saved << " " << today;
        EXPECT_EQ(done, completed) << level << " " << saved << " " << today;
    }
}

using DayCardTest = MemoriesFixture;

TEST_F(DayCardTest, TheHomeStartShowsDayOneWithTheFirstMemorysTitle) {
    // At level 1, a moment after the fixture's home start.
    game.advance(2);
    engine::GameObject* linked = game.world().findObjectOfType<DogPlayLogic>()->DayShowIntro.get();
    ASSERT_NE(linked, nullptr);
    const dayShowIntro& card = *linked->getComponent<dayShowIntro>();
    EXPECT_EQ(card.dayTxt->text(), "Day 1");
    EXPECT_EQ(card.dayNameTxt->text(), "*My very first walk*");
    EXPECT_TRUE(linked->activeSelf());
}

struct DayCardAtLevelSix : MemoriesFixture {
    dayShowIntro& card() {
        return *game.world().findObjectOfType<DogPlayLogic>()->DayShowIntro->getComponent<dayShowIntro>();
    }
    // As the video pet does.
    dayShowIntro& shownCard() {
        card().gameObject().setActive(true);
        return card();
    }
    std::string heart() { return card().DayImg->sprite(); }
    std::string day() { return card().dayTxt->text(); }
    std::string title() { return card().dayNameTxt->text(); }
};

TEST_F(DayCardAtLevelSix, OnTheDayReachedTheCardShowsTheCompletedDayThenAFullHeart) {
    setLevel(6);
    game.saveFile().saveInt("daySavedNewLevelbordercolli", 15); // the fixture's clock: 15 January
    shownCard().showDayIntro();
    EXPECT_EQ(day(), "Day 5");
    EXPECT_EQ(title(), "*Completed :)*");
    // The heart fills between 2.6 and 2.7 seconds, so both sides of that moment are checked.
    game.advance(2.6);
    EXPECT_NE(heart(), "heartDoodleFull");
    game.advance(0.1);
    EXPECT_EQ(heart(), "heartDoodleFull");
}

TEST_F(DayCardAtLevelSix, TheNextDayTheCardCountsTheNewDay) {
    setLevel(6);
    game.saveFile().saveInt("daySavedNewLevelbordercolli", 14);
    shownCard().showDayIntro();
    EXPECT_EQ(day(), "Day 6");
    EXPECT_NE(title(), "*Completed :)*");
    // Three seconds is past the 2.7 at which a completed day's heart is full, so a heart still not
    // full here is not merely early.
    game.advance(3);
    EXPECT_NE(heart(), "heartDoodleFull");
}

TEST_F(DayCardAtLevelSix, TheLevelUpsCardIsTheCompletedDay) {
    setLevel(6);
    shownCard().showCompletedDayNewLevel();
    EXPECT_EQ(day(), "Day 5");
    EXPECT_EQ(title(), "*Completed :)*");
    // This path fills the heart between 2.8 and 2.9 seconds, later than showDayIntro does.
    game.advance(2.8);
    EXPECT_NE(heart(), "heartDoodleFull");
    game.advance(0.1);
    EXPECT_EQ(heart(), "heartDoodleFull");
}

} // namespace
} // namespace paw::test
