/*
 * Tests the breed choice: the x at which the carousel is released picks a breed, the breed's state
 * sets the caption of the one button below it, and a press on that button plays, asks for sign-in,
 * starts a download or does nothing. The tests save the level and flags first and then open the
 * scene or release again, since that is when the caption is worked out. Glides and Zaru's delayed
 * remarks run on game time, so they are checked by advancing the clock.
 */
#include "tests/game/pet/breed/BreedChoiceFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/breed/freeShibaHow.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"

#include <fstream>

namespace paw::test {
namespace {

using BreedChoice = BreedChoiceFixture;

TEST_F(BreedChoice, OpensOnTheCurrentBreedWithZarusLineAndMarksTheVisit) {
    open();
    // The centres lie 800 apart, counted down from 4273: slot 2 is at 3473, slot 3 at 2673, and so
    // on to slot 6 at 273.
    EXPECT_FLOAT_EQ(carouselX(), 4273);
    EXPECT_EQ(logic().currentChoice, "bordercolli");
    EXPECT_EQ(logic().position, 1);
    EXPECT_EQ(button(), "Play");
    EXPECT_EQ(zaru(), "Border Collie (Blue merle), your very first pet!\nHe's got a heart of gold!");
    EXPECT_EQ(game.saveFile().loadInt("breedChoiceVisit"), 1);
    EXPECT_FALSE(shown("extraPetInfoNotice"));
}

TEST_F(BreedChoice, AReleaseChoosesBySlotAndGlidesToItsCentreInHalfASecond) {
    open();
    // Nearest to slot 3: 3000 is 327 from its centre at 2673 and 473 from slot 2 at 3473.
    releaseAt(3000);
    EXPECT_EQ(logic().currentChoice, "cassy");
    EXPECT_EQ(logic().position, 3);
    EXPECT_TRUE(shown("extraPetInfoNotice"));
    EXPECT_TRUE(shown("trailerBtn"));
    EXPECT_EQ(button(), "Buy");
    // Ppuppy is the animator raised when "cassy" is chosen, so its name does not follow the choice
    // string. The breed chosen until now gets "down".
    EXPECT_TRUE(logic().Ppuppy->getBool("choose"));
    EXPECT_TRUE(logic().PborderCollie->getBool("down"));
    // A quarter of a second in, the carousel must be strictly between release and centre; at 0.55
    // s it has arrived, and a further second must not move it.
    game.advance(0.25);
    EXPECT_GT(carouselX(), 2673);
    EXPECT_LT(carouselX(), 3000);
    game.advance(0.3);
    EXPECT_FLOAT_EQ(carouselX(), 2673);
    game.advance(1);
    EXPECT_FLOAT_EQ(carouselX(), 2673);

    // Past the notice's row: it fades out and the trailer button goes.
    releaseAt(1900);
    EXPECT_EQ(logic().currentChoice, "puppy");
    EXPECT_EQ(button(), "Coming soon");
    EXPECT_FALSE(shown("trailerBtn"));
    game.advance(0.6);
    EXPECT_FALSE(shown("extraPetInfoNotice"));
    EXPECT_FLOAT_EQ(carouselX(), 1873);
}

// The choice and the glide use different bounds below the fifth slot (kept as the game has them).
TEST_F(BreedChoice, ReleaseBoundsTable) {
    // choice is checked right after the release and target once the glide is over. position goes
    // with the target: a release at 500 chooses "extra" but reports position 1 and glides to 4273.
    struct Case {
        float x;
        const char* choice;
        float target;
        int position;
    };
    // 4673 and -127 lie 400, half a slot, beyond the outermost centres 4273 and 273, so they test
    // the edges themselves.
    const Case cases[] = {
        {4600, "bordercolli", 4273, 1}, {4673, "bordercolli", 4273, 1}, {3500, "shibainu", 3473, 2},
        {3000, "cassy", 2673, 3},       {2000, "puppy", 1873, 4},       {1000, "extra", 1073, 5},
        {500, "extra", 4273, 1},        {100, "extra", 4273, 1},        {-127, "extra", 4273, 1},
        {-200, "extra", 273, 6},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        releaseAt(c.x);
        EXPECT_EQ(logic().currentChoice, c.choice);
        EXPECT_EQ(logic().position, c.position);
        // Longer than the half-second glide, so each release starts from a carousel at rest.
        game.advance(0.6);
        EXPECT_FLOAT_EQ(carouselX(), c.target);
    }
}

TEST_F(BreedChoice, TheSecondBreedIsLockedBelowLevel20ThenDownloadThenPlay) {
    setFirstBreedLevel(19);
    open();
    releaseAt(3473);
    EXPECT_EQ(logic().playOrBuyOrDownloadButtonLogicset, DogChoiceBreedLogic::stateLocked);
    EXPECT_EQ(button(), "Reach Level 20");
    // A press while locked must have no effect at all: no scene change, no sign-in or network
    // notice, and the current breed stays.
    game.tap("buttonPlay");
    game.advance(1);
    EXPECT_EQ(game.world().activeSceneName(), sceneNames::BreedChoice);
    EXPECT_FALSE(shown("pleaseSignInDownload"));
    EXPECT_FALSE(shown("noInternetSign"));
    EXPECT_EQ(ReturnInfo::getBreed, "bordercolli");

    // The level changes while the scene is open; the new release is what brings the caption up to
    // date.
    setFirstBreedLevel(20);
    releaseAt(3473);
    EXPECT_EQ(button(), "Download");
    // This only creates the video file in the data folder, and that is enough to turn "Download"
    // into "Play".
    markDownloaded();
    releaseAt(3473);
    EXPECT_EQ(button(), "Play");
}

TEST_F(BreedChoice, TheThirdPetShowsTheComingSoonWindowAndTheLaterOnesDoNothing) {
    open();
    // The later slot is pressed first, while the window has not been shown yet, so that its
    // absence means something.
    releaseAt(1000);
    game.tap("buttonPlay");
    EXPECT_FALSE(shown("comingSoon_NOFF"));
    releaseAt(2673);
    game.tap("buttonPlay");
    ASSERT_TRUE(shown("comingSoon_NOFF"));
    EXPECT_EQ(game.text("comingSoonTxt"), "Reach level 20 with your Shiba Inu to unlock this pet!");
    EXPECT_EQ(game.world().activeSceneName(), sceneNames::BreedChoice);
}

TEST_F(BreedChoice, ANewlyUnlockedSecondBreedIsPresentedOnceWithZarusCongratulation) {
    setFirstBreedLevel(20);
    // This flag asks for one presentation. Opening the scene sets it back to 0, which is why the
    // second open() below starts on the current breed although the level is still 20.
    game.saveFile().saveInt("bramzoGet", 1);
    open();
    EXPECT_EQ(game.saveFile().loadInt("bramzoGet"), 0);
    EXPECT_EQ(logic().currentChoice, "shibainu");
    const std::string congrats = "Congratulations! Press the download button to adopt a Shiba Inu :)";
    EXPECT_EQ(zaru(), congrats);
    EXPECT_EQ(button(), "Download");
    game.advance(0.6);
    EXPECT_FLOAT_EQ(carouselX(), 3473);
    EXPECT_EQ(zaru(), congrats);
    // Zaru's slot remarks wait for 8 s.
    releaseAt(4273);
    EXPECT_EQ(zaru(), congrats);
    game.advance(8);
    releaseAt(4273);
    EXPECT_NE(zaru(), congrats);

    open();
    EXPECT_EQ(logic().currentChoice, "bordercolli");
    EXPECT_FLOAT_EQ(carouselX(), 4273);
}

TEST_F(BreedChoice, PlayOnTheCurrentBreedReloadsItsListsAndGoesHome) {
    open();
    // Emptied so that finding entries after the press proves the lists were loaded again, even
    // though the breed stays the same.
    ReturnInfo::Instance()->dailyActivitesNew.clear();
    game.tap("buttonPlay");
    EXPECT_TRUE(BetweenScenesSave::Instance()->hasChangedPet);
    EXPECT_FALSE(ReturnInfo::Instance()->dailyActivitesNew.empty());
    EXPECT_EQ(game.preferences().getString("breed"), "bordercolli");
    landIn(sceneNames::MainActivity);
}

// Starts each test with the second breed chosen and ready to download, but the player not signed
// in. The level is saved before the scene opens. If the caption is wrong, the fatal assertion in
// SetUp keeps the test body from running.
struct BreedChoiceDownloadPress : BreedChoiceFixture {
    void SetUp() override {
        BreedChoiceFixture::SetUp();
        setFirstBreedLevel(20);
        open();
        releaseAt(3473);
        ASSERT_EQ(button(), "Download");
    }
};

TEST_F(BreedChoiceDownloadPress, OfflineShowsTheNoInternetSignOnce) {
    // The player is not signed in either, yet the sign-in hint must stay hidden: being offline is
    // answered first.
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    game.tap("buttonPlay");
    EXPECT_TRUE(shown("noInternetSign"));
    EXPECT_EQ(textIn("noInternetSign", "text"), "No Internet!");
    game.tap("buttonPlay");
    EXPECT_TRUE(shown("noInternetSign"));
    EXPECT_FALSE(DownloadLogic::calledDownload);
    EXPECT_FALSE(shown("pleaseSignInDownload"));
}

TEST_F(BreedChoiceDownloadPress, NotSignedInShowsThePleaseSignInWindow) {
    game.tap("buttonPlay");
    EXPECT_TRUE(shown("pleaseSignInDownload"));
    EXPECT_FALSE(DownloadLogic::calledDownload);
    EXPECT_FALSE(shown("downloadWindow"));
}

// From the hint's button through the sign-in window: once signed in, the hint goes and the
// download button starts the download.
TEST_F(BreedChoiceDownloadPress, SigningInFromTheHintLetsTheDownloadStart) {
    game.tap("buttonPlay");
    ASSERT_TRUE(game.tap("signInOpenBtn"));
    ASSERT_TRUE(game.tap("SignInFindSingInBtn"));
    game.advance(0.5);
    EXPECT_EQ(CloudGet::signInSucces, 1);
    EXPECT_EQ(textIn("pleaseWaitLoading_NOFF", "transText"), "Successful :)");
    // The success message is checked after half a second, the closing of the hint and the window
    // only after two, since they stay up for a while to show it.
    game.advance(1.5);
    EXPECT_FALSE(shown("pleaseSignInDownload"));
    EXPECT_FALSE(shown("SignInWindow_NOFF"));
    game.tap("buttonPlay");
    EXPECT_TRUE(DownloadLogic::calledDownload);
    EXPECT_TRUE(shown("downloadWindow"));
}

// The game service refusing, the breed choice's window signs in anonymously and shows its success once.
TEST_F(BreedChoiceDownloadPress, ARefusedSignInFallsBackToTheAnonymousOne) {
    // Makes the game service's own sign-in fail, which is what leads to the anonymous one.
    game.cloud().setFault("authenticate", platform::HeadlessCloud::Fault::Fail);
    game.tap("buttonPlay");
    ASSERT_TRUE(game.tap("signInOpenBtn"));
    ASSERT_TRUE(game.tap("SignInFindSingInBtn"));
    game.advance(0.5);
    EXPECT_EQ(game.cloud().asked("signInAnonymously"), 1);
    EXPECT_EQ(CloudGet::signInSucces, 0) << "the 27 was taken";
    EXPECT_EQ(textIn("pleaseWaitLoading_NOFF", "transText"), "Successful :)");
    game.advance(2);
    // Two more seconds of frames must not ask again, so the count stays at 1. The game service
    // itself remains unauthenticated.
    EXPECT_EQ(game.cloud().asked("signInAnonymously"), 1);
    EXPECT_FALSE(game.cloud().gameService().isAuthenticated());
}

TEST_F(BreedChoiceDownloadPress, ASecondPressOrVisitDuringADownloadSaysItIsUnderWay) {
    ASSERT_TRUE(game.signInGameService());
    const std::string already = "Please wait, I am already preparing paperwork for your new pet!";
    // Only the flag is set, with no transfer behind it. Signing in beforehand matters, as the
    // press would otherwise stop at the sign-in hint.
    DownloadLogic::calledDownload = true;
    game.tap("buttonPlay");
    EXPECT_EQ(zaru(), already);
    EXPECT_FALSE(shown("downloadWindow"));
    open();
    EXPECT_EQ(zaru(), already);
}

TEST_F(BreedChoice, TheTrailerButtonOpensTheThirdPetsTrailer) {
    open();
    releaseAt(2673);
    game.tap("trailerBtn");
    // Counts the opened links without checking the address; the breed handed to the notice shows
    // whose trailer was meant.
    EXPECT_EQ(game.deviceInfo().openedLinks().size(), 1u);
    EXPECT_EQ(game.find("extraPetInfoNotice")->getComponent<freeShibaHow>()->breedGet, "cassy");
}

} // namespace
} // namespace paw::test
