/*
 * Moves the friends tutorial on by the player's actions and checks when the spoken line changes.
 * Expected lines are fetched by step number from the game's own texts, so no wording is fixed
 * here. Every case enters the scene anew through reachStep, which is why the loops go back to
 * scene 1 at the end of each round.
 */
#include "tests/game/cloud/social/SocialHubFixture.hpp"

#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

#include <functional>

namespace paw::test {
namespace {

// The friends tutorial of a player with no friends, moved on by the player's actions.
struct SocialTutorialMoves : SocialHubFixture {
    std::string said() { return lerpingGlobal::Instance()->zaruScriptGet().textZaruSay->text(); }
    std::string line(int step) {
        return std::string(
            ReturnInfo::Instance()->languageClassExtra->zaruSocialTutorialSay(language(), step));
    }
    void reachStep(int step) {
        switchTo(6);
        game.advance(3.5);
        ASSERT_EQ(said(), line(2));
        social().socialTutorial(step);
        ASSERT_EQ(said(), line(step));
    }
};

TEST_F(SocialTutorialMoves, EachActionGivesItsStepAfterItsDelay) {
    struct Case {
        const char* what;
        int from;
        bool signedIn;
        std::function<void(SocialAspectLogic&)> act;
        int to;
        double after;
    };
    const Case cases[] = {
        {"a preview window", 2, false, [](SocialAspectLogic& s) { s.onSendNewFriendInviteBtnClick(); }, 3,
         0.75},
        {"its button", 3, false, [](SocialAspectLogic& s) { s.afterPreviewDoOnClickDo(1); }, 4, 1},
        {"send invite signed out", 4, false, [](SocialAspectLogic& s) { s.onSendNewFriendInvite(); }, 5,
         0.75},
        {"send invite signed in", 4, true, [](SocialAspectLogic& s) { s.onSendNewFriendInvite(); }, 7, 1},
        {"the house sign signed in", 5, true, [](SocialAspectLogic& s) { s.setSignedInHouseSign(); }, 6,
         0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        signedIn(c.signedIn);
        reachStep(c.from);
        c.act(social());
        // With a delay of 0.75 s, the old line must still stand at 0.65 s and the new one at 0.75
        // s plus the slack, so a change that comes too early fails as well as one too late.
        game.advance(c.after - 0.1);
        EXPECT_EQ(said(), line(c.from)) << "not yet";
        game.advance(0.1 + kSlack);
        EXPECT_EQ(said(), line(c.to));
        switchTo(1);
    }
}

TEST_F(SocialTutorialMoves, AFailedLinkSaysTheFailureAndGoesOnFourAndAHalfSecondsLater) {
    reachStep(4);
    social().socialChangeVoid(CloudGet::SocialCodes::inviteFailed, "");
    EXPECT_EQ(said(), line(69));
    EXPECT_EQ(social().currentTutPosition, 4);
    game.advance(4.4);
    EXPECT_EQ(social().currentTutPosition, 4);
    game.advance(0.1 + kSlack);
    EXPECT_EQ(social().currentTutPosition, 5);
    EXPECT_EQ(said(), line(5));
}

TEST_F(SocialTutorialMoves, ClosingTheFriendListEndsItOnlyAtTheInviteOrSignInStep) {
    for (int step : {3, 4, 5, 6}) {
        reachStep(step);
        social().onCloseFriendWindowTutorialCancel();
        EXPECT_EQ(social().currentTutPosition, step == 4 || step == 5 ? 0 : step) << step;
        switchTo(1);
    }
}

} // namespace
} // namespace paw::test
