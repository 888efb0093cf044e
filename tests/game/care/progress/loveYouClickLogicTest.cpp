/*
 * Checks that the experience heart stays hidden until it is shown, pays its amount into the saved
 * experience once, and then hides. The amount is set on the heart before it is activated, and a
 * frame runs before the tap.
 */
#include "tests/game/memories/MemoriesFixture.hpp"

#include "game/care/progress/loveYouClickLogic.hpp"

namespace paw::test {
namespace {

struct XpHeartTest : MemoriesFixture {
    int xp() { return game.saveFile().loadInt("currentxpbordercolli", 0); }
    // As the pet's replies do.
    void showHeart(int give) {
        engine::GameObject& heart = game.find("Canvas")->transform().find("HeartXp_NOFF")->gameObject();
        heart.getComponent<loveYouClickLogic>()->setNikaLove(give);
        heart.setActive(true);
        game.frame();
    }
};

TEST_F(XpHeartTest, HiddenUntilShown) {
    EXPECT_FALSE(shown("HeartXp_NOFF"));
}

TEST_F(XpHeartTest, EachShowingGivesItsXpForOneTap) {
    for (const int give : {loveYouClickLogic::loveGive, loveYouClickLogic::nameGive}) {
        const int before = xp();
        showHeart(give);
        ASSERT_TRUE(game.tap("HeartXp_NOFF"));
        // A second click straight after the tap must add nothing: the total may rise by one give
        // only.
        game.find("HeartXp_NOFF")->getComponent<loveYouClickLogic>()->onCLickHeart();
        game.advance(1);
        EXPECT_EQ(xp(), before + give) << give;
        EXPECT_FALSE(shown("HeartXp_NOFF")) << give;
    }
}

} // namespace
} // namespace paw::test
