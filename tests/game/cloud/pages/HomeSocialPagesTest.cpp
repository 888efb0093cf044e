/*
 * Works the social page buttons on the real home screen, by tapping them and reading which links
 * the device double was asked to open. Further tests cover the free-items window, the slid-away
 * state after the buttons are hidden and shown, and the layout when the puzzle button appears.
 * Every test starts from the home scene that SetUp reaches.
 */
#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/support/UiBounds.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/pages/LetsgetSocialLogic.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

// The pages' buttons among the home's own: each opens its page or the free-items window.
struct HomeSocialPages : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        reachHome();
    }
    // getBreed is shared by the whole program, so a test that changes it would otherwise pass its
    // breed on to the next.
    void TearDown() override { ReturnInfo::getBreed = breeds::borderCollie; }
    const std::vector<std::string>& links() { return game.deviceInfo().openedLinks(); }
};

TEST_F(HomeSocialPages, EachButtonOpensItsPage) {
    ReturnInfo::getBreed = std::string(breeds::shibaInu);
    ASSERT_TRUE(game.tap("instagramNOFF"));
    ASSERT_TRUE(game.tap("catoB"));
    EXPECT_EQ(links(), (std::vector<std::string>{std::string(webLinks::secondBreedPage),
                                                 std::string(webLinks::socialPage)}));
}

TEST_F(HomeSocialPages, TheFreeItemsWindowOpensWithItsTextsAndItsButtonOpensTheMakersSite) {
    ASSERT_EQ(world().find("LetsGetSocial_NOFF"), nullptr);
    ASSERT_TRUE(game.tap("catoA"));
    engine::GameObject* window = world().find("LetsGetSocial_NOFF");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getComponent<LetsgetSocialLogic>()->contentText->text(), LetsgetSocialLogic::noMessage);
    ASSERT_TRUE(game.tap("moreInfoBtn"));
    EXPECT_EQ(links(), std::vector<std::string>{std::string(webLinks::makerSite)});
    // The full path picks the CloseBtn that belongs to this window.
    ASSERT_TRUE(game.tap("/Canvas/LetsGetSocial_NOFF/CloseBtn"));
    EXPECT_EQ(world().find("LetsGetSocial_NOFF"), nullptr);
}

TEST_F(HomeSocialPages, HiddenAndShownAgainThePagesStaySlidAwayAsLongAsTheyTakeNoTouches) {
    ASSERT_TRUE(game.tap("closeBtnInsty"));
    // Gives the slide time to finish before the buttons are hidden.
    game.advance(1);
    engine::GameObject& buttons = *world().find("canvasDisable2");
    buttons.setActive(false);
    game.frame();
    buttons.setActive(true);
    game.advance(1);
    const engine::GameObject& group = *world().find("instyGroup");
    // The animation and the touch state have to agree: pages that slid back in while their images
    // ignored touches would be visible but dead to taps.
    EXPECT_EQ(group.getComponent<engine::Animator>()->currentStateName(), "out");
    EXPECT_FALSE(world().find("catoA")->getComponent<engine::Image>()->raycastTarget());
}

// The daily picture's puzzle button takes the pages' row while it shows: they stand beside it, toggle
// and all, and go back when it hides.
TEST_F(HomeSocialPages, ThePagesMakeWayForThePuzzleButtonWhileItShows) {
    // The button is still hidden here; going through the Canvas's transform finds it all the same.
    engine::GameObject& puzzle = world().find("Canvas")->transform().find("puzzleBtn")->gameObject();
    const char* pages[] = {"closeBtnInsty", "instagramNOFF", "catoA", "catoB"};
    auto clear = [&] {
        for (const char* page : pages)
            if (overlaps(*world().find(page), puzzle)) return false;
        return true;
    };
    const auto home = worldBounds(*world().find("closeBtnInsty"));
    // The pages must overlap the puzzle button's place at first, or being clear of it later would
    // prove nothing.
    ASSERT_FALSE(clear()) << "in the puzzle button's row while it hides";
    // The second round shows that moving aside and back can be repeated without the pages drifting
    // from their place.
    for (int round = 0; round < 2; ++round) {
        puzzle.setActive(true);
        game.frame();
        EXPECT_TRUE(clear());
        // The close button's left edge has to lie beyond the puzzle button's right edge.
        EXPECT_GT(worldBounds(*world().find("closeBtnInsty")).first.x, worldBounds(puzzle).second.x)
            << "right of the column";
        puzzle.setActive(false);
        game.frame();
        EXPECT_EQ(worldBounds(*world().find("closeBtnInsty")).first.x, home.first.x);
    }
}

} // namespace
} // namespace paw::test
