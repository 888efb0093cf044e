/*
 * Checks how the needs and the XP look on screen: bar colours, popup positions, the pet's emoji
 * and the line telling how far the next level is. Values are seeded and applied through the panel,
 * then the visible objects are read. Popups expire and animator states change with game time, so
 * the calls to frame and advance decide which moment a check sees.
 */
#include "tests/game/care/HomePanelFixture.hpp"

#include "engine/animation/Animator.hpp"

namespace paw::test {
namespace {

TEST_F(HomePanelFixture, BarsTurnRedYellowAndGreenAtTheThresholds) {
    // The values sit on both sides of each switch: red ends at 44 and green begins at 75, with
    // yellow covering 45 to 74.
    const std::vector<std::pair<int, engine::Color>> cases{
        {44, statsLogic::red}, {45, statsLogic::yellow}, {74, statsLogic::yellow}, {75, statsLogic::green}};
    for (const auto& [value, colour] : cases) {
        SCOPED_TRACE(value);
        setNeeds({value, 30, 30, 30, 30, 30});
        EXPECT_EQ(panel->foodFill->color(), colour);
    }
}

TEST_F(HomePanelFixture, PopupsOfOneNeedLineUpWhileAliveAndStartOverOnceGone) {
    setNeeds({10, 10, 30, 30, 30, 30});
    const float barX = panel->food_S->transform().localPosition().x;
    // Measured from the need's own bar, so the numbers hold wherever the panel places that bar.
    auto shiftOf = [&](size_t i) { return popups().at(i)->transform().localPosition().x - barX; };
    for (int i = 0; i < 3; ++i)
        apply({{1, 1}});
    // Living popups of one need are spaced by 85: 10, then 10 + 85 = 95, then 180.
    ASSERT_EQ(popups().size(), 3u);
    EXPECT_EQ(shiftOf(0), 10);
    EXPECT_EQ(shiftOf(1), 95);
    EXPECT_EQ(shiftOf(2), 180);
    EXPECT_EQ(popups()[2]->tag(), "extra1");

    game.advance(2);
    ASSERT_EQ(holder().childCount(), 1u) << "popups remove themselves; the template stays";
    // Positions are counted per need: food starts over at 10 because its old popups are gone, and
    // drinks starts at 10 from its own bar although food popped in the same apply.
    apply({{1, 1}, {2, 1}});
    EXPECT_EQ(shiftOf(0), 10);
    EXPECT_EQ(popups().at(1)->transform().localPosition().x - panel->drinks_S->transform().localPosition().x,
              10);
}

TEST_F(HomePanelFixture, TheEmojiFollowsTheNeedsAndPulsesOnlyWhenItsStateChanges) {
    engine::Animator& face = *panel->petEmojiAnimy;
    setNeeds({75, 75, 75, 75, 75, 75});
    apply({});
    game.frame();
    EXPECT_EQ(panel->petEmoji->sprite(), "emoY");
    EXPECT_EQ(face.currentStateName(), "change");

    // One need below 75 does not hold the emoji back: five at 100 and one at 74 already give
    // "emoG".
    setNeeds({100, 100, 100, 100, 100, 74});
    apply({});
    EXPECT_EQ(panel->petEmoji->sprite(), "emoG");
    // Lets the pulse of the change run out. Without the return to "idle" the next check could not
    // tell a new pulse from the old one.
    game.advance(1);
    ASSERT_EQ(face.currentStateName(), "idle");
    apply({{1, 0}});
    game.frame();
    EXPECT_EQ(face.currentStateName(), "idle") << "same state, no pulse";
}

TEST_F(HomePanelFixture, ATapOnThePanelShowsTheXpToTheNextLevelAndBravoAtLevel20) {
    // The cases surround the level 20 threshold: 33749 lacks one point, 33750 shows the praise
    // instead of a number, and 39250, where level 21 begins, counts down again from 5500.
    const std::vector<std::pair<int, std::string>> cases{
        {0, ": 250"}, {33749, ": 1"}, {33750, ": BRAVO :)"}, {39250, ": 5500"}};
    for (const auto& [xp, ending] : cases) {
        SCOPED_TRACE(xp);
        game.saveFile().saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), xp);
        ASSERT_TRUE(game.tap("Stats"));
        const std::string line = game.text("xpToNextLevel");
        EXPECT_TRUE(line.ends_with(ending)) << line;
        // Compares just the trailing digits, so the words in front of the number are free to
        // change.
        EXPECT_EQ(
            game.text("PetsXpPoints").substr(game.text("PetsXpPoints").size() - std::to_string(xp).size()),
            std::to_string(xp));
        // Closing the panel also resets it for the next case, whose first tap must open it again.
        ASSERT_TRUE(game.tap("Stats"));
        EXPECT_EQ(game.find("statInfo_NOFF"), nullptr) << "a second tap closes it";
    }
}

} // namespace
} // namespace paw::test
