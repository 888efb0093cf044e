/*
 * Gives the pet treats, toys, purchase requests, level-ups and a makeover, then checks which
 * segment plays and what happens to xp, needs, achievements and speech. Treats adds a check of the
 * planned segment and access to the needs panel and the bone's stored time gate. Tests wait for
 * the idle loop before a second request, so the first segment does not get in the way. Delayed
 * effects are checked shortly before and shortly after they are due.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/objects/World.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/boneLogic.hpp"
#include "game/pet/catToyLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"

namespace paw::test {
namespace {

struct Treats : PetFixture {
    int xp() { return ReturnInfo::Instance()->getCurrentXpInt(); }
    statsLogic& stats() { return *world().findObjectOfType<statsLogic>(); }
    // Compares the segment the pet has planned, not the running video. Exact equality works
    // because both sides come from the same seekTime and endTime calculations.
    bool playsOnce(double startFrame, double endFrame) {
        return pet->startAtAndGoToMainLoopBool &&
               pet->startAtAndGoToMainLoopEndFrame == pet->endTime(endFrame) &&
               pet->setTime == pet->seekTime(startFrame);
    }
    static std::string boneGate() { return keys::numbered(keys::serverUnixBoneCat, 1001); }
    bool noInternetShown() {
        engine::GameObject* notice = world().find("noInternet_NOFF");
        // The notice counts as shown when its parents are active too, and a missing object counts
        // as not shown.
        return notice && notice->activeInHierarchy();
    }
};

struct SnackDelay {
    const char* breed;
    double seconds;
};

struct SnackTimes : Treats, ::testing::WithParamInterface<SnackDelay> {};

TEST_P(SnackTimes, TheSnackXpComesAfterTheSnackSegment) {
    readyAs(GetParam().breed);
    EXPECT_NEAR(pet->snackXpDelay(), GetParam().seconds, 5e-4);
    const int before = xp();
    pet->snackReaction();
    EXPECT_TRUE(playsOnce(pet->snackstartat, pet->snacklength));
    // Stops 0.05 s short of the delay and then steps to 0.05 s past it: for 8.291 the xp is read
    // at 8.241 and 8.341.
    game.advance(GetParam().seconds - 0.05);
    EXPECT_EQ(xp(), before);
    game.advance(0.1);
    EXPECT_GT(xp(), before);
}

INSTANTIATE_TEST_SUITE_P(Breeds, SnackTimes,
                         ::testing::Values(SnackDelay{"bordercolli", 8.291}, SnackDelay{"shibainu", 15.924}),
                         [](const auto& info) { return std::string(info.param.breed); });

TEST(SnackXpAmount, IsTwoPercentOfTheMissingXpRoundedHalfToEven) {
    // 180 gives 3.6, rounded to 4. The halves go to the even neighbour: 125 gives 2.5 and so 2,
    // while 175 gives 3.5 and so 4. A negative amount is not scaled and yields 50.
    EXPECT_EQ(DogPlayLogic::snackXpAmount(180), 4);
    EXPECT_EQ(DogPlayLogic::snackXpAmount(125), 2);
    EXPECT_EQ(DogPlayLogic::snackXpAmount(175), 4);
    EXPECT_EQ(DogPlayLogic::snackXpAmount(-40), 50);
}

TEST_F(Treats, TheBoneOfflineShowsTheNoticeGivesNoFeatureXpAndStillPlays) {
    readyAs("bordercolli");
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    // The gate's value is kept so that the offline bone can be shown to leave it alone, even
    // though energy and the segment still come through.
    const std::int64_t gate = ReturnInfo::E3getLong(boneGate());
    pet->boneReaction();
    EXPECT_TRUE(noInternetShown());
    EXPECT_EQ(ReturnInfo::E3getLong(boneGate()), gate);
    EXPECT_TRUE(playsOnce(pet->bonestartat, pet->bonelength));
    EXPECT_EQ(stats().energy_Val, 100);
}

TEST_F(Treats, TheBoneSetsEnergyFullOnceADay) {
    readyAs("bordercolli");
    pet->boneReaction();
    ASSERT_EQ(stats().energy_Val, 100);
    // Energy has to fall below 100 first, or a second refill could not be told from none at all.
    stats().decrementStats();
    const int lowered = stats().energy_Val;
    ASSERT_LT(lowered, 100);
    runUntil([this] { return pet->isInMainLoop(); }, 20);
    pet->boneReaction();
    EXPECT_EQ(stats().energy_Val, lowered);
}

TEST_F(Treats, TheBoneOnlinePassesTheDailyGate) {
    readyAs("bordercolli");
    const std::int64_t serverTime = CloudGet::unixTime;
    // Two days in milliseconds, 172,800,000, are added to the stored gate, so the daily limit has
    // passed. The bone then writes the server time as the new gate.
    CloudGet::unixTime = ReturnInfo::E3getLong(boneGate()) + 2LL * 24 * 3600 * 1000;
    pet->boneReaction();
    EXPECT_FALSE(noInternetShown());
    EXPECT_EQ(ReturnInfo::E3getLong(boneGate()), CloudGet::unixTime);
    // unixTime is static, so the saved value is put back for the tests that follow.
    CloudGet::unixTime = serverTime;
}

TEST_F(Treats, TheBoneAndCatToyButtonsReachTheirReactions) {
    readyAs("bordercolli");
    pet->callShowHideButtons->BoneB_4->getComponent<boneLogic>()->onclickBone();
    EXPECT_TRUE(playsOnce(pet->bonestartat, pet->bonelength));
    // The bone's segment must have ended before the toy is pressed, so the pet takes the second
    // request from its idle loop.
    runUntil([this] { return pet->isInMainLoop(); }, 20);
    pet->callShowHideButtons->CatB_4->getComponent<catToyLogic>()->onClickCatToy();
    EXPECT_TRUE(playsOnce(pet->cattoystartat, pet->cattoylength));
    EXPECT_EQ(stats().fun_Val, 100);
}

TEST_F(Treats, ARequestOutsideTheMainLoopGivesTheLineOnly) {
    readyAs("bordercolli");
    pet->CommandReactionSit();
    // A frame has to pass before the pet's position shows that it has left the main loop; the
    // request is then still recorded as 3 without starting its segment.
    game.frame();
    pet->willYouBuyReaction(3);
    EXPECT_FALSE(playsOnce(pet->willyoubuystartat, pet->willyoubuylength));
    EXPECT_EQ(pet->willYouBuyAsked, 3);
}

TEST_F(Treats, ALevelUpInTheBedroomGoesToTheLivingRoomAndBegsHalfASecondLater) {
    readyAs("bordercolli");
    rooms().ChangeDirectBedroomHouse();
    game.advance(2);
    runUntil([this] { return pet->isInMainLoop(); }, 2);
    pet->onNewLevelShowHappyDoggo();
    // The room changes at once, but the begging waits for doOnChangeHouseDelay, so the 7 must not
    // appear yet.
    EXPECT_EQ(rooms().position, 1);
    game.advance(DogPlayLogic::doOnChangeHouseDelay - 0.05);
    EXPECT_NE(pet->willYouBuyAsked, 7);
    runUntil([this] { return pet->willYouBuyAsked == 7; }, 0.1);
    EXPECT_TRUE(playsOnce(pet->willyoubuystartat, pet->willyoubuylength));
}

TEST_F(Treats, TheMakeOverSeeksTheMainLoopStartAndCountsItsAchievement) {
    readyAs("bordercolli");
    const int before = AchievementsLogic::instance->getIntegerAmountForAchivID(15);
    // Sitting takes the video away from the idle loop, so the seek back to its start can be
    // noticed.
    pet->CommandReactionSit();
    game.frame();
    pet->changeDogApperal();
    EXPECT_EQ(video().time(), pet->mainloopstartat);
    EXPECT_TRUE(pet->toMainLoop);
    EXPECT_EQ(AchievementsLogic::instance->getIntegerAmountForAchivID(15), before + 1);
}

TEST_F(Treats, TheMakeOverLineFollowsAMomentLater) {
    readyAs("bordercolli");
    DogReactsToTalk& talk = *pet->dogReactsToTalkS;
    // The expected line is looked up in the pet's current language. It must not be empty, or
    // matching it would prove nothing.
    const std::string line(talk.change().dogSayOnMakeOver(talk.lang()));
    ASSERT_FALSE(line.empty());
    pet->changeDogApperal();
    game.advance(DogPlayLogic::makeOverLineDelay - 0.05);
    EXPECT_NE(talk.say, line);
    game.advance(0.1);
    EXPECT_EQ(talk.say, line);
}

} // namespace
} // namespace paw::test
