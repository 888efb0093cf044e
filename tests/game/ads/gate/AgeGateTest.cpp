/*
 * Takes a new player through the age window of the splash and checks the picker, the stored age,
 * the consent events and the ad rating that follows. Setup runs the real start until the window
 * shows; the tests then tap arrows and buttons, or call the handlers directly where the timing of
 * a hold matters. The parameterised test at the end goes on through the terms to the home for ages
 * on both sides of each rating limit.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/ui/Button.hpp"
#include "game/ads/gate/AgeArrowHold.hpp"
#include "game/ads/gate/AgeChangeLogic.hpp"
#include "game/ads/gate/AgeConsentEvents.hpp"
#include "game/ads/gate/AgeLogic.hpp"
#include "game/ads/gate/AgeSetCodeLerp.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <string>

namespace paw::test {
namespace {

using platform::AdContentRating;

// A new player at the age window of the real splash.
struct AgeGate : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        boot();
        firstVideoFrame();
        runUntil([this] { return splash()->ageSelectWindow->activeSelf(); });
    }
    int shown() { return std::stoi(game.text("A0")); }
    void tapTimes(std::string_view arrow, int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(game.tap(arrow));
    }
    // Adds up all four consent events, so a test can show that no other one was sent beside the
    // expected one.
    size_t gateEvents() {
        size_t n = 0;
        for (auto name :
             {ageConsent::oldEnough, ageConsent::notOldEnough, ageConsent::above16, ageConsent::bellow16})
            n += game.analytics().count(name);
        return n;
    }
};

TEST_F(AgeGate, ThePickerStartsAtNineteenAndSetWaitsForAnArrow) {
    EXPECT_EQ(shown(), 19);
    ASSERT_TRUE(game.tap("ButtonSet"));
    game.advance(2);
    EXPECT_TRUE(splash()->ageSelectWindow->activeSelf()) << "the window stays";
    EXPECT_FALSE(splash()->TermsAndConditionsWindow->activeSelf());
    // The fallback of -1 tells a missing entry from any age that could be stored.
    EXPECT_EQ(game.preferences().getInt("AgeSet", -1), -1) << "nothing stored";
    EXPECT_EQ(gateEvents(), 0u);

    tapTimes("ArrowRight", 1);
    EXPECT_EQ(shown(), 20);
    EXPECT_EQ(splash()->AgePassSelector, 20);
}

TEST_F(AgeGate, TheArrowsClickAndSetPlaysItsChime) {
    tapTimes("ArrowRight", 2);
    EXPECT_EQ(game.timesPlayed(sfx::click), 2);
    ASSERT_TRUE(game.tap("ButtonSet"));
    EXPECT_EQ(game.timesPlayed(sfx::positiveA), 1);
}

TEST_F(AgeGate, SteppingDownFromOneKeepsOneAndStoresIt) {
    // 18 steps lead from 19 to 1; the remaining two must change nothing.
    tapTimes("ArrowLeft", 20);
    EXPECT_EQ(shown(), 1);
    ASSERT_TRUE(game.tap("ButtonSet"));
    EXPECT_EQ(ReturnInfo::Instance()->getAgeDefined(), 1);
}

TEST_F(AgeGate, HoldingAnArrowForOneSecondAddsFourteenRepeatsToTheTapsStep) {
    engine::GameObject& right = *game.find("ArrowRight");
    auto& hold = *right.getComponent<AgeArrowHold>();
    // The repeats come from the hold's own handlers and the single step from the button's click,
    // so a release is played as both calls, as a real pointer would cause.
    hold.onPointerDown({});
    game.advance(1);
    hold.onPointerUp({});
    right.getComponent<engine::Button>()->onPointerClick({});
    EXPECT_EQ(shown(), 19 + 14 + 1);
    game.advance(1);
    EXPECT_EQ(shown(), 34) << "the release stopped the repeat";

    // Pressing the other arrow while one is held stops the first repeat.
    hold.onPointerDown({});
    game.advance(0.25); // one repeat up, at 0.2 s
    game.find("ArrowLeft")->getComponent<AgeArrowHold>()->onPointerDown({});
    game.advance(0.25); // one repeat down
    game.find("ArrowLeft")->getComponent<AgeArrowHold>()->onPointerUp({});
    // One up to 35 and one down to 34. Had the right arrow gone on repeating, the number would end
    // higher.
    EXPECT_EQ(shown(), 34);
}

TEST_F(AgeGate, TheNotOldEnoughButtonStoresNoAgeSoItReadsSixteen) {
    splash()->ageSelectWindow->getComponent<AgeLogic>()->notOldEnoughClick();
    EXPECT_EQ(game.analytics().count(ageConsent::bellow16), 1u);
    runUntil([this] { return splash()->TermsAndConditionsWindow->activeSelf(); });
    ASSERT_TRUE(game.tap("AcceptButton"));
    EXPECT_EQ(ReturnInfo::Instance()->getAgeDefined(), 16);
    // The age read back, 16, lies in the range rated T, from 12 to 17.
    EXPECT_EQ(game.adsOne().ratings(), std::vector<AdContentRating>{AdContentRating::T});
}

TEST_F(AgeGate, TheStandAloneWindowReportsAndHidesItselfWithoutStoring) {
    engine::GameObject& window = world().createObject("AgeChangeWindow");
    auto& change = window.addComponent<AgeChangeLogic>();
    // The script hides the object named here, which has to be set by hand because the window is
    // built in the test.
    change.setThisoff = &window;
    change.oldEnoughClick();
    EXPECT_EQ(game.analytics().count(ageConsent::above16), 1u);
    // The two steps enclose the moment of hiding: still there at 2.4 seconds, gone by 2.6.
    game.advance(2.4);
    EXPECT_TRUE(window.activeSelf());
    game.advance(0.2);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(game.preferences().getInt("AgeSet", -1), -1);
}

struct AgeCase {
    int age;
    AdContentRating rating;
};

struct PickedAge : AgeGate, ::testing::WithParamInterface<AgeCase> {};

TEST_P(PickedAge, DecidesTheRatingAndTheConsentEvent) {
    const int age = GetParam().age;
    // Age 6 takes 13 taps and age 18 takes one. An age of 19 would take none, and the set button
    // does nothing before an arrow was used, so it cannot be tested this way.
    tapTimes("ArrowLeft", AgeSetCodeLerp::startAge - age);
    ASSERT_TRUE(game.tap("ButtonSet"));
    const std::string_view event = age < 18 ? ageConsent::notOldEnough : ageConsent::oldEnough;
    EXPECT_EQ(game.analytics().count(event), 1u);
    EXPECT_EQ(gateEvents(), 1u);
    runUntil([this] { return splash()->TermsAndConditionsWindow->activeSelf(); });
    game.frame();
    EXPECT_NE(game.text("termsText").find(": " + std::to_string(age)), std::string::npos)
        << game.text("termsText");
    ASSERT_TRUE(game.tap("AcceptButton"));
    // Compares the whole list, so the rating must have been set exactly once.
    EXPECT_EQ(game.adsOne().ratings(), std::vector<AdContentRating>{GetParam().rating});
    EXPECT_EQ(game.preferences().getInt("terms"), 1);
    runUntil([this] { return inScene(sceneNames::MainActivity); });
}

// The pairs 6 and 7, 11 and 12, 17 and 18 sit on the two sides of the limits between G, PG, T and
// MA. The last argument names each case by its age, such as Age6, in place of an index.
INSTANTIATE_TEST_SUITE_P(Ages, PickedAge,
                         ::testing::Values(AgeCase{6, AdContentRating::G}, AgeCase{7, AdContentRating::PG},
                                           AgeCase{11, AdContentRating::PG}, AgeCase{12, AdContentRating::T},
                                           AgeCase{17, AdContentRating::T}, AgeCase{18, AdContentRating::MA}),
                         [](const auto& info) { return "Age" + std::to_string(info.param.age); });

} // namespace
} // namespace paw::test
