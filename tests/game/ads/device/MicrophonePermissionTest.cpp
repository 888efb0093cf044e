/*
 * Checks that returning from a pause looks at the microphone permission again and updates the talk
 * button and the stored result, and that the notice about a denial leads to its two ways out. A
 * test first puts the game in the refused state, then plays a trip away from the game, during
 * which the permission may change.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "game/ads/device/AndroidPermissions.hpp"
#include "game/ads/device/permissionCheckUpdate.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

struct MicrophonePermission : ButtonsFixture {
    engine::GameObject& talk() { return *hub().talkBtn; }
    permissionCheckUpdate& check() { return *world().findObjectOfType<permissionCheckUpdate>(); }
    // The talking pet asked and the player refused; the talk button was made unusable.
    void refused() {
        game.permissions().set(AndroidPermissions::microphone, false);
        // The query also sends the request, which the next line then answers with a refusal; the
        // first test counts exactly one.
        EXPECT_FALSE(AndroidPermissions::getMicPermission());
        game.permissions().answerRequests(false);
        buttonSwitch::setPressHandling(&talk(), false);
        buttonSwitch::setHitTesting(&talk(), false);
    }
    // The order is what the check depends on: a pause, the change made meanwhile, the resume, then
    // the focus and a frame to act on it. Focus alone does not trigger it.
    void awayAndBack(bool grantedMeanwhile) {
        game.pause();
        game.advance(1);
        if (grantedMeanwhile) game.permissions().set(AndroidPermissions::microphone, true);
        game.resume();
        world().setFocused(true);
        game.frame();
    }
    int permissionIs() { return game.saveFile().loadInt(permissionCheckUpdate::permissionIsKey); }
};

TEST_F(MicrophonePermission, GrantedInTheSettingsDuringAPauseMakesTheTalkButtonUsable) {
    refused();
    EXPECT_EQ(game.permissions().requestsOf(AndroidPermissions::microphone), 1);
    awayAndBack(true);
    EXPECT_TRUE(pressHandling(&talk()));
    EXPECT_TRUE(hitTesting(&talk()));
    EXPECT_EQ(permissionIs(), permissionCheckUpdate::granted);
    EXPECT_FALSE(check().enabled()) << "it checks once";
}

TEST_F(MicrophonePermission, StillRefusedAfterThePauseStoresTwoAndLeavesTheButton) {
    refused();
    awayAndBack(false);
    EXPECT_FALSE(pressHandling(&talk()));
    EXPECT_EQ(permissionIs(), permissionCheckUpdate::notGranted);
}

TEST_F(MicrophonePermission, AFocusWithoutAPauseChecksNothing) {
    refused();
    world().setFocused(true);
    game.frame();
    // 0 means that no result was stored, since both outcomes of a check write a value of their
    // own.
    EXPECT_EQ(permissionIs(), 0);
    EXPECT_TRUE(check().enabled());
}

TEST_F(MicrophonePermission, TheDeniedNoticeExplainsAndItsButtonsLeadToWritingOrTheHelpVideo) {
    // Reached through its parent's transform, because the notice has yet to be switched on; the
    // lookups by name further down serve to tell whether it is showing.
    world().find("Canvas")->transform().find("permissionDeniedLog_NOFF")->gameObject().setActive(true);
    game.frame();
    EXPECT_TRUE(world().find("permissionBack_NOFF"));
    EXPECT_EQ(game.text("noPermTxt"), "No Permissions :(");
    // rfind from position 0 can match only at the start, so this tests the opening words and
    // leaves the rest of the text free.
    EXPECT_EQ(game.text("mainTextInfo").rfind("You have denied permissions that are needed to talk", 0), 0u);
    ASSERT_TRUE(game.tap("permissionHelpBtn"));
    ASSERT_EQ(game.deviceInfo().openedLinks().size(), 1u);
    EXPECT_EQ(game.deviceInfo().openedLinks()[0], webLinks::permissionsHelpVideo);
    ASSERT_TRUE(game.tap("permissionCloseBtn"));
    EXPECT_FALSE(world().find("permissionDeniedLog_NOFF"));
    EXPECT_FALSE(world().find("permissionBack_NOFF"));
    EXPECT_TRUE(hub().writeStuff->activeSelf()) << "the typed input instead";
}

} // namespace
} // namespace paw::test
