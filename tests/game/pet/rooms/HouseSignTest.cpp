#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

namespace paw::test {
namespace {

using HouseSign = RoomsFixture;

// Entering the outdoors, the house's sign names the signed-in player in green, or says nobody is in red.
TEST_F(HouseSign, NamesTheSignedInPlayerOrSaysNobodyIs) {
    harvested();
    switchTo(6);
    engine::Text* sign = game.find("SignedInHouseText")->getComponent<engine::Text>();
    EXPECT_EQ(sign->text(), "Not signed in!");
    EXPECT_EQ(sign->color(), (engine::Color{1, 0, 0, 1}));
    switchTo(1);
    ASSERT_TRUE(game.signInGameService());
    switchTo(6);
    EXPECT_EQ(sign->text(), game.cloud().gameService().playerName());
    EXPECT_EQ(sign->color(), (engine::Color{0, 1, 0, 1}));
}

// A running friends tutorial moves on with the sign: signed in from its sign-in step to the next,
// signed out past it to the failure step.
TEST_F(HouseSign, ARunningFriendsTutorialMovesOnWithTheSign) {
    struct Case {
        bool signedIn;
        int at, to;
    };
    const Case cases[] = {{true, 5, 6}, {true, 4, 4}, {false, 6, 69}, {false, 5, 5}};
    harvested();
    switchTo(6);
    SocialAspectLogic& social = *hub().socialAspectLogicS;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        if (c.signedIn != game.cloud().gameService().isAuthenticated()) {
            if (c.signedIn)
                ASSERT_TRUE(game.signInGameService());
            else
                game.cloud().gameService().signOut();
        }
        social.cancelInvoke();
        social.socialTutorialRunning = true;
        social.currentTutPosition = c.at;
        social.setSignedInHouseSign();
        EXPECT_EQ(social.currentTutPosition, c.to);
        EXPECT_EQ(social.isInvoking(SocialAspectLogic::starterTimer), c.to != c.at);
    }
}

} // namespace
} // namespace paw::test
