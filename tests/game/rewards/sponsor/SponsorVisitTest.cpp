/*
 * Runs a sponsor's visit from the plane to the opened link. Activating the visit's object checks
 * the conditions; if they hold, the plane carries a crate in, the crate falls on a parachute, and
 * eight taps after that open the window with claim and decline. Either choice stores a claim flag
 * and a server time, which hold off the next plane for 16 hours. The tests call the click handlers
 * directly and let simulated time pass between steps, so each one has to bring the visit to the
 * right stage first. The screen size, the cloud's time and BetweenScenesSave are shared state
 * outside the visit.
 */
#include "tests/game/rewards/events/EventsFixture.hpp"
#include "tests/platform/window/PaintedFrame.hpp"
#include "tests/support/SponsorshipFiles.hpp"
#include "tests/support/UiBounds.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/sponsorshipLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/window/RichText.hpp"

namespace paw::test {
namespace {

// A server time well past any claim the fixture stores.
constexpr std::int64_t kServerMs = 1'800'000'000'000;

// SetUp meets every condition for the plane, so a test breaks just the one it is about. The visit
// does not start by itself here: call comeBack or crateLanded first.
struct SponsorVisit : EventsFixture {
    void SetUp() override {
        EventsFixture::SetUp();
        prepareSponsorship();
        saveFile().saveString(keys::sponsorshipText, "<b>x</b> for you");
        saveFile().saveString(keys::sponsorshipUrl, "https://acorn.example/toys");
        saveFile().saveInt(keys::sponsorshipMinTextSize, 12);
        saveFile().saveInt(keys::sponsorshipMaxTextSize, 40);
        prefs().setInt(keys::welcome, 0);
        saveFile().saveInt(keys::firstHarvest, 1);
        // Server time is in milliseconds, while the claim time is stored in seconds, hence the
        // kServerMs / 1000 in the checks.
        CloudGet::unixTime = kServerMs;
    }
    sponsorshipLogic& visit() { return *events().sponsorshipLogicS; }
    engine::GameObject& object() { return visit().gameObject(); }
    bool planeShown() { return visit().plane_NOFF->activeSelf(); }
    // The object becoming active again, as the home does.
    void comeBack() {
        // Switched off first, so that switching it on is a real activation even when the object
        // was already active.
        object().setActive(false);
        object().setActive(true);
        game.frame();
    }
    void tap(int times) {
        // No time passes between these taps; a test that wants to see the crate move has to
        // advance afterwards.
        for (int i = 0; i < times; ++i)
            visit().onClickImageBoxSponsorshipA();
    }
    // The crate down and out of its parachute, the plane flown on; the window not open yet.
    void crateLanded() {
        comeBack();
        // A fatal assertion in a helper ends only the helper, so the calling test still runs on
        // with the visit not ready.
        ASSERT_TRUE(planeShown());
        game.advance(sponsorshipLogic::pathLerpTime + 0.1);
        ASSERT_FALSE(visit().parachute->activeSelf());
    }
    // Where the crate shows on the screen.
    engine::Vector3 crateAt() { return visit().sponsorCrateImgA->transform().position(); }
    engine::Vector3 planeAt() { return visit().plane_NOFF->transform().position(); }
    // Slot 2 is the sponsorship's, saved under "serverUnix2".
    std::int64_t claimedAt() { return hub().savedServerTimeForItemGet(2); }
    const std::vector<std::string>& links() { return game.deviceInfo().openedLinks(); }
};

TEST_F(SponsorVisit, ThePlaneComesOnlyWhenEveryConditionHolds) {
    const struct {
        const char* missing;
        std::function<void(SponsorVisit&)> take;
    } cases[] = {
        {"nothing", [](SponsorVisit&) {}},
        {"online",
         [](SponsorVisit& t) {
             t.game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
         }},
        {"16 hours", [](SponsorVisit& t) { t.hub().savedServerTimeForItemSet(2); }},
        {"prepared", [](SponsorVisit& t) { t.saveFile().saveString(keys::sponsorshipVersion, ""); }},
        {"no feature trial", [](SponsorVisit&) { BetweenScenesSave::Instance()->newFeatureToTry = 3; }},
        {"no greeting pending", [](SponsorVisit& t) { t.prefs().setInt(keys::welcome, 1); }},
        {"a flower harvested", [](SponsorVisit& t) { t.saveFile().remove(keys::firstHarvest); }},
    };
    // The rows share one world and run in order. The first breaks nothing and shows that the setup
    // does bring the plane; each later row takes away one condition, which is put back at the end
    // of the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // An earlier row may have left the plane and the crate on. Without hiding them first, a
        // row that expects no plane would see the old one.
        object().setActive(false);
        visit().plane_NOFF->setActive(false);
        visit().sponsorCrateImgA->setActive(false);
        c.take(*this);
        comeBack();
        const bool all = std::string(c.missing) == "nothing";
        EXPECT_EQ(planeShown(), all);
        EXPECT_EQ(object().activeSelf(), all) << "the object hides itself";
        EXPECT_EQ(visit().sponsorCrateImgA->activeSelf(), all);
        EXPECT_EQ(visit().claimTxt->text(), "Claim :)");
        // Undo for the next row.
        game.deviceInfo().setInternetReachability(platform::InternetReachability::ViaLocalArea);
        // Zero puts the last claim far in the past, so the 16 hours are over again for the next
        // row.
        saveFile().saveLong("serverUnix2", 0);
        // An empty version means that nothing is prepared; this gives the next row a prepared
        // sponsorship again.
        saveFile().saveString(keys::sponsorshipVersion, "1");
        BetweenScenesSave::Instance()->newFeatureToTry = 0;
        prefs().setInt(keys::welcome, 0);
        saveFile().saveInt(keys::firstHarvest, 1);
    }
}

TEST_F(SponsorVisit, APreparedSponsorshipShowsItsPicturesAndThePetAnnouncesIt) {
    saveFile().saveString(keys::sponsorshipDogtext, "A parcel from Acorn Toys!");
    // The room button's logo, as the home loads it once prepared.
    visit().mainButtonsLogicS->setImageIntoSponsorHolder(false);
    comeBack();
    ASSERT_TRUE(planeShown());
    EXPECT_EQ(visit().sponsorshipSpriteLogoA->sprite(), "picture:sponsorshipA.png");
    // The width proves that a picture is really held under that name, and the logo's 200 against
    // the product's 40 tells the two apart.
    EXPECT_EQ(heldPictureWidth(visit().sponsorshipSpriteLogoA->sprite()), 200);
    EXPECT_EQ(visit().sponsorshipSpriteProductAa->sprite(), "picture:sponsorshipAa.jpg");
    EXPECT_EQ(heldPictureWidth(visit().sponsorshipSpriteProductAa->sprite()), 40);
    // The pet has spoken by the middle of the flight, so the test looks just after it.
    game.advance(sponsorshipLogic::pathLerpTime * 0.5 + 0.1);
    EXPECT_EQ(visit().dogReactsToTalkS->say, "A parcel from Acorn Toys!");
    EXPECT_EQ(visit().dogReactsToTalkS->bonusDailyImg->sprite(), "picture:sponsorshipA.png")
        << "the logo in the pet's bubble";
}

TEST_F(SponsorVisit, ThePlaneCrossesTheSkyCarryingTheCrateAndDropsItOnTheWay) {
    comeBack();
    const engine::GameObject& plane = *visit().plane_NOFF;
    // The second corner of the bounds is the right and upper one, so the whole plane is outside,
    // not just its centre.
    EXPECT_LT(worldBounds(plane).second.x, 0) << "it comes from beyond the left edge";
    const engine::Vector3 planeFrom = planeAt(), carried = crateAt();
    EXPECT_NEAR(carried.x, planeFrom.x, 1) << "under the plane";
    EXPECT_LT(carried.y, planeFrom.y);
    game.advance(0.5);
    EXPECT_GT(planeAt().x, planeFrom.x + 100) << "flying";
    EXPECT_NEAR(crateAt().x, planeAt().x, 1) << "still carried";
    EXPECT_NEAR(crateAt().y, carried.y, 1);
    // Takes off the 0.5 s already flown, so the clock stands at half of pathLerpTime. The crate
    // was let go before that, as the plane is already more than 100 units ahead of it.
    game.advance(sponsorshipLogic::pathLerpTime * 0.5 - 0.5);
    const float dropped = crateAt().x;
    EXPECT_GT(planeAt().x, dropped + 100) << "let go, the plane flies on";
    EXPECT_LT(crateAt().y, carried.y - 20) << "falling";
    // Now at one and a half times pathLerpTime, so the flight is over; the left side of the
    // plane's bounds has to be past the screen's width.
    game.advance(sponsorshipLogic::pathLerpTime);
    EXPECT_GT(worldBounds(plane).first.x, static_cast<float>(engine::Screen::width()))
        << "gone past the right edge";
    EXPECT_TRUE(planeShown()) << "the visit goes on";
    EXPECT_NEAR(crateAt().x, dropped, 5) << "straight down into its pen";
}

TEST_F(SponsorVisit, TheCrateFallsOnItsParachuteLandsAndATapMakesItHop) {
    comeBack();
    const float carried = crateAt().y;
    game.advance(sponsorshipLogic::pathLerpTime * 0.5);
    // Heights grow upwards here: falling gives a smaller y, and a hop gives a larger one.
    const float falling = crateAt().y;
    EXPECT_LT(falling, carried - 20);
    tap(1);
    game.advance(0.1);
    EXPECT_GT(crateAt().y, falling) << "a tap under the parachute lifts it too";
    game.advance(sponsorshipLogic::landingTime);
    const float landed = crateAt().y;
    EXPECT_LT(landed, carried - 150);
    // A speed near zero tells a crate at rest from one that is merely low; the small allowance
    // leaves room for the physics.
    EXPECT_NEAR(visit().crateBody->velocity().y, 0, 0.05f) << "resting on its floor";
    tap(1);
    game.advance(0.2);
    EXPECT_GT(crateAt().y, landed + 20);
    EXPECT_NE(visit().sponsorCrateImgA->transform().rotationZ(), 0) << "and it spins";
    game.advance(4);
    // Near the old height is enough, since a crate that has spun need not settle exactly as
    // before.
    EXPECT_NEAR(crateAt().y, landed, 15) << "down again";
}

struct ScreenSize {
    int width, height;
};

// Each screen before the game starts, as a device has it.
struct SponsorOnScreen : SponsorVisit, ::testing::WithParamInterface<ScreenSize> {
    void SetUp() override {
        // Has to come before the base SetUp, which builds the home for the size it finds.
        engine::Screen::setSize(GetParam().width, GetParam().height);
        SponsorVisit::SetUp();
    }
    void TearDown() override {
        SponsorVisit::TearDown();
        // The size is static and outlives the test, so the usual 1280 by 720 is put back for the
        // tests after it.
        engine::Screen::setSize(1280, 720);
    }
};

TEST_P(SponsorOnScreen, ThePlaneCrossesInViewAndTheCrateLandsAboveTheStatsPanel) {
    // The root of the visit's hierarchy stands for the screen area, and the stats panel is the
    // lower limit that the plane and the crate must stay above.
    const engine::GameObject& screen = visit().transform().root().gameObject();
    const engine::GameObject& stats = *world().find("Stats");
    comeBack();
    game.advance(sponsorshipLogic::pathLerpTime * 0.5);
    {
        SCOPED_TRACE("mid-flight");
        expectOnScreenAbove(*visit().plane_NOFF, screen, stats);
    }
    game.advance(sponsorshipLogic::landingTime);
    EXPECT_NEAR(visit().crateBody->velocity().y, 0, 0.05f) << "landed";
    expectOnScreenAbove(*visit().sponsorCrateImgA, screen, stats);
}

// Three shapes from squarish to long: 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Shapes, SponsorOnScreen,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720},
                                           ScreenSize{2400, 1080}),
                         [](const auto& info) {
                             // Gives names such as 1024x768; GoogleTest accepts only letters,
                             // digits and underscores in them.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(SponsorVisit, OnlyTapsAfterTheParachuteCountAndTheEighthOpensTheWindow) {
    comeBack();
    ASSERT_TRUE(visit().parachute->activeSelf());
    // More than the eight that open the window, so if these taps counted, the window would show.
    tap(10);
    EXPECT_EQ(visit().countTouches, 0) << "the parachute still shows";
    EXPECT_FALSE(visit().SponsorWindow_NOFF->activeSelf());
    game.advance(sponsorshipLogic::landingTime + 0.1);
    EXPECT_FALSE(visit().parachute->activeSelf()) << "landed";
    tap(7);
    EXPECT_EQ(visit().countTouches, 7);
    EXPECT_FALSE(visit().SponsorWindow_NOFF->activeSelf());
    // The eighth tap takes the count from 7 to the limit, which opens the window and sets the
    // count back to 0.
    tap(1);
    EXPECT_TRUE(visit().SponsorWindow_NOFF->activeSelf());
    EXPECT_EQ(visit().countTouches, 0);
    EXPECT_FALSE(visit().sponsorCrateImgA->activeSelf());
    EXPECT_FALSE(visit().crateBody->gameObject().activeInHierarchy()) << "its body goes with it";
    EXPECT_EQ(visit().VisitSponsorTxt->text(), "(External link)");
    EXPECT_EQ(visit().SponsorTxt->resizeTextMinSize(), 12);
    // The markup shows as typed: only its opening brackets are guarded.
    EXPECT_EQ(visit().SponsorTxt->text(), platform::RichText::escape("<b>x</b> for you"));
    // Makes sure that escape changes this text at all; otherwise the check above would pass for
    // unguarded markup too.
    EXPECT_NE(visit().SponsorTxt->text(), "<b>x</b> for you");
    game.advance(1.1);
    EXPECT_EQ(visit().choiceAnimator->currentStateName(), "upDown") << "the window asks for a choice";
}

TEST_F(SponsorVisit, ClaimAfterSixteenHoursPaysMarksAndOpensTheLinkAfterTheCountDown) {
    crateLanded();
    tap(8);
    // Cleared just before the click, so the 1 found afterwards comes from the claim.
    saveFile().saveInt(keys::sponsorshipClaimed, 0);
    const int coins = hub().getCoinNumber();
    visit().onClickClaimGiftSponsorshipA();
    EXPECT_TRUE(rewardShown());
    EXPECT_EQ(saveFile().loadInt(keys::sponsorshipClaimed), 1);
    EXPECT_EQ(claimedAt(), kServerMs / 1000);
    // The plane and the window stay for hideDelay after the choice; the check comes right after
    // it.
    game.advance(sponsorshipLogic::hideDelay + 0.05);
    EXPECT_FALSE(planeShown());
    EXPECT_FALSE(visit().SponsorWindow_NOFF->activeSelf());
    // Takes off the time already waited, so the clock stands 6.4 s after the claim. The link opens
    // between here and 6.6 s.
    game.advance(6.4 - sponsorshipLogic::hideDelay - 0.05);
    EXPECT_TRUE(links().empty()) << "3, 2, 1 and 0 first";
    const engine::GameObject* count = lerpingGlobal::Instance()->textShowWorldFabOnceObject.get();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getComponentInChildren<engine::Text>(true)->text(), "1");
    const engine::Vector3 countAt = count->transform().position();
    EXPECT_GT(countAt.x, 0) << "on the screen, where the crate opened";
    EXPECT_LT(countAt.x, static_cast<float>(engine::Screen::width()));
    game.advance(0.2);
    ASSERT_EQ(links().size(), 1u);
    EXPECT_EQ(links().front(), "https://acorn.example/toys");
    EXPECT_FALSE(object().activeSelf());
    // By now 12.6 s have passed since the claim, time for all 20 coins to arrive and for a second
    // link to show up if the count down went on.
    game.advance(6);
    EXPECT_EQ(hub().getCoinNumber(), coins + 20);
    EXPECT_EQ(links().size(), 1u) << "the ticks stopped";
}

TEST_F(SponsorVisit, ClaimWithinSixteenHoursPaysNothingButStillOpensTheLink) {
    // The plane has to come first: with a claim time this recent already in the save, it would
    // stay away.
    crateLanded();
    // A decline on another device a minute before.
    saveFile().saveLong("serverUnix2", kServerMs / 1000 - 60);
    tap(8);
    const std::int64_t before = claimedAt();
    const int coins = hub().getCoinNumber();
    // 60 seconds are far short of 16 hours, which is 57,600 seconds. The reward is withheld and
    // the stored time is not renewed, but the link opens as usual.
    visit().onClickClaimGiftSponsorshipA();
    EXPECT_FALSE(rewardShown());
    EXPECT_EQ(claimedAt(), before);
    game.advance(7);
    EXPECT_EQ(links().size(), 1u);
    EXPECT_EQ(hub().getCoinNumber(), coins);
}

TEST_F(SponsorVisit, OfflineClaimShowsTheNoInternetWindowAndNoLink) {
    crateLanded();
    tap(8);
    // The connection goes only now, because the plane does not come while the device is offline.
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    visit().onClickClaimGiftSponsorshipA();
    EXPECT_FALSE(rewardShown());
    game.advance(sponsorshipLogic::hideDelay + 0.05);
    EXPECT_FALSE(planeShown());
    // Longer than the roughly 6.6 s after which an online claim opens its link.
    game.advance(8);
    EXPECT_TRUE(links().empty());
}

TEST_F(SponsorVisit, DeclineMarksTheSponsorshipAndEndsTheVisit) {
    crateLanded();
    tap(8);
    // Declining stores the same flag and time as a claim, so it also starts the 16 hours, but it
    // brings neither reward nor link.
    visit().onClickDecline();
    EXPECT_EQ(saveFile().loadInt(keys::sponsorshipClaimed), 1);
    EXPECT_EQ(claimedAt(), kServerMs / 1000);
    game.advance(sponsorshipLogic::hideDelay + 0.05);
    EXPECT_FALSE(planeShown());
    game.advance(8);
    EXPECT_TRUE(links().empty());
    EXPECT_FALSE(rewardShown());
}

// The window's frame of the world now, kept in the test's temporary folder to be looked at, and
// the sprites it drew as labelled panels; none without a display.
std::optional<std::vector<std::string>> paintedPanels(engine::World& world, const std::string& name) {
    std::optional<PaintedFrame> painted = windowPaintWithPanels(world, PAW_SOURCE_ASSETS);
    // No value means that nothing could be painted, which differs from an empty list, where the
    // frame was painted and no sprite became a labelled panel.
    if (!painted) return std::nullopt;
    painted->frame.savePng(std::filesystem::path(::testing::TempDir()) / (name + ".png"));
    return painted->labelledPanels;
}

TEST_F(SponsorVisit, TheCrateTheSponsorsWindowAndTheEnvelopeArePictured) {
    comeBack();
    game.advance(1);
    const auto falling = paintedPanels(world(), "sponsor-crate");
    // Only the first picture decides on skipping. The later calls compare their result directly,
    // and no value is not equal to an empty list, so a display lost halfway fails the test.
    if (!falling) GTEST_SKIP() << "no display: run under xvfb-run to paint";
    EXPECT_EQ(*falling, std::vector<std::string>{});
    game.advance(sponsorshipLogic::landingTime);
    tap(8);
    game.advance(1.5);
    EXPECT_EQ(paintedPanels(world(), "sponsor-window"), std::vector<std::string>{});
    visit().onClickDecline();
    game.advance(1);
    visit().envelopeWorldMessage->setActive(true);
    game.advance(0.5);
    EXPECT_EQ(paintedPanels(world(), "sponsor-envelope"), std::vector<std::string>{});
}

} // namespace
} // namespace paw::test
