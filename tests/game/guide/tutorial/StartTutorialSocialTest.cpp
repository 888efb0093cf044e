/*
 * Follows the tutorial of the friends screen, which opens on a visit outdoors (room 6) and is run
 * by SocialAspectLogic. The tests enter by switching rooms and letting time pass, or call
 * socialTutorial with a number to stand in for an event such as a sent invite. Zaru's text is
 * compared with the line of the step, and his place, kept in screen pixels, is turned into world
 * units first. currentTutPosition is 0 whenever no run is on, and a preference mark set at step 8
 * keeps later visits quiet.
 */
#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <map>
#include <string>

namespace paw::test {
namespace {

using engine::Vector3;

// A returning player in the home who has not been shown the friends screen yet.
struct FriendsTutorial : RoomsFixture {
    // The time the tests leave Zaru to reach a new place before they measure it.
    static constexpr float kFlight = 0.5f;

    // The friends hang on the static CloudGet instance, so they are dropped here and do not reach
    // the next test. The base tears down afterwards.
    void TearDown() override {
        if (CloudGet::instance) CloudGet::instance->friendsDict.reset();
        RoomsFixture::TearDown();
    }

    SocialAspectLogic& social() { return *hub().socialAspectLogicS; }
    lerpingGlobal& global() { return *lerpingGlobal::Instance(); }
    bool zaruShown() { return global().isZaruPresent(); }
    bool handShown() { return global().handHelper && global().handHelper->activeInHierarchy(); }
    std::string said() { return global().zaruScriptGet().textZaruSay->text(); }
    std::string line(int step) {
        ReturnInfo& info = *ReturnInfo::Instance();
        return std::string(info.languageClassExtra->zaruSocialTutorialSay(info.returnLanguage(), step));
    }
    int mark() { return game.preferences().getInt(SocialAspectLogic::socialTutorialKey); }
    // Depth is set to 0 because the comparisons use x and y alone.
    static Vector3 toWorld(Vector3 screen) {
        const Vector3 w = engine::Camera::main()->screenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y, 0};
    }
    Vector3 zaruAt() { return toWorld(global().zaruScriptGet().givenPlace()); }
    Vector3 centreOf(std::string_view name) { return zaruTalksMain::worldPointOf(*world().find(name)); }
    // Corners 0 and 2 lie opposite each other: the first gives the left edge, and the mean of
    // their heights gives the middle.
    Vector3 hubLeftMiddle() {
        Vector3 c[4];
        social().gameObject().getComponent<engine::RectTransform>()->worldCorners(c);
        return toWorld({c[0].x, (c[0].y + c[2].y) / 2, 0});
    }
    void expectZaruAt(Vector3 expected, const char* what) {
        EXPECT_NEAR(zaruAt().x, expected.x, 0.05f) << what;
        EXPECT_NEAR(zaruAt().y, expected.y, 0.05f) << what;
    }
    // The first visit outdoors, its greeting and then the pointing at the add-friend button.
    void reachStep2() {
        // The greeting stands for three seconds before step 2; the rest of the wait is the flight
        // to the button.
        switchTo(6);
        game.advance(3 + kFlight);
        ASSERT_EQ(said(), line(2));
    }
};

TEST_F(FriendsTutorial, TheFirstVisitGreetsThenPointsAtTheAddFriendButton) {
    switchTo(6);
    EXPECT_TRUE(zaruShown());
    EXPECT_EQ(said(), line(1));
    ASSERT_TRUE(social().socialTutorialObject) << "the overlay is made at step 1";
    EXPECT_FALSE(social().socialTutorialObject->child(0).activeSelf()) << "its panel waits for step 8";
    game.advance(kFlight);
    // Measured after the flight, from the hub's own corners, so the expected place follows the
    // layout instead of fixed numbers.
    const Vector3 left = hubLeftMiddle();
    expectZaruAt({left.x - 4, left.y - 1, 0}, "beside the hub's left side");

    // Together with the flight above this makes the three seconds since the visit began: 0.5 +
    // 2.5.
    game.advance(3 - kFlight);
    EXPECT_EQ(said(), line(2)) << "three seconds later";
    EXPECT_TRUE(handShown());
    game.advance(kFlight);
    const Vector3 button = centreOf("AddFriendBtn");
    expectZaruAt({button.x - 1, button.y + 5.5f, 0}, "above the add-friend button");
}

TEST_F(FriendsTutorial, OnlyAPlayerWithoutTheMarkTheMainTutorialOrAFriendSeesIt) {
    // One condition that alone keeps the tutorial away; set turns it on or off.
    struct Case {
        const char* who;
        std::function<void(bool)> set;
    };
    // In the first case the flag is stored as 1 or 0, so a mark of 0 counts as not shown yet.
    const Case cases[] = {
        {"shown before",
         [this](bool on) { game.preferences().setInt(SocialAspectLogic::socialTutorialKey, on); }},
        {"in the main tutorial", [](bool on) { DogPlayLogic::tutorialRunning = on; }},
        {"with a friend",
         [](bool on) {
             if (on)
                 CloudGet::instance->friendsDict = platform::SaveFile::StringStringMap{{"f1", "Ana"}};
             else
                 CloudGet::instance->friendsDict.reset();
         }},
    };
    ASSERT_TRUE(CloudGet::instance);
    for (const Case& c : cases) {
        // The condition has to stand before the switch, as entering the outdoors is what starts
        // the run.
        c.set(true);
        switchTo(6);
        // Longer than the greeting's three seconds, so a run that began late or went on to step 2
        // would show up as well.
        game.advance(3.5);
        EXPECT_FALSE(zaruShown()) << c.who;
        EXPECT_NE(said(), line(1)) << c.who;
        EXPECT_EQ(social().currentTutPosition, 0) << c.who;
        EXPECT_FALSE(social().socialTutorialObject) << c.who;
        // Undone before the next case, so that each condition is tested alone; going back to room
        // 1 makes the next switch a new visit.
        c.set(false);
        switchTo(1);
    }
    // The counter-check: in the same home, with all three conditions off, the greeting appears, so
    // it was they that held it back.
    switchTo(6);
    EXPECT_EQ(said(), line(1)) << "with none of them it shows";
}

TEST_F(FriendsTutorial, StepEightSavesTheMarkAndNoLaterVisitShowsItAgain) {
    reachStep2();
    ASSERT_TRUE(game.tap("AddFriendBtn"));
    // The step follows the tap after a delay, not at once.
    game.advance(0.75 + kSlack);
    EXPECT_EQ(social().currentTutPosition, 3) << "the add-friend button moves it on";
    EXPECT_EQ(said(), line(3));

    // Steps 4 to 6 are passed over by calling step 7 directly; from there the run goes on to 8 by
    // itself.
    social().socialTutorial(7); // the invite was sent
    EXPECT_EQ(said(), line(7));
    game.advance(3 + kSlack);
    EXPECT_EQ(said(), line(8));
    EXPECT_EQ(mark(), 1);
    // With nothing left unsaved the mark does not depend on the player finishing the last steps.
    EXPECT_FALSE(game.preferences().hasUnsavedChanges()) << "saved at once";
    EXPECT_TRUE(social().socialTutorialObject->child(0).activeSelf()) << "the friend's steps shown";
    game.advance(kFlight);
    const Vector3 hub = centreOf(SocialAspectLogic::objectName);
    expectZaruAt({hub.x + 6.25f, hub.y - 1.5f, 0}, "right of the panel");

    // Step 9 comes although the mark is already 1: the mark is looked at when a visit begins, not
    // between the steps of a run.
    game.advance(4);
    EXPECT_EQ(said(), line(9)) << "the run closes though the mark is set";
    // The closing step puts the position back to 0 first; Zaru needs a little longer to go, hence
    // the separate second below.
    game.advance(5);
    EXPECT_EQ(social().currentTutPosition, 0);
    EXPECT_FALSE(social().socialTutorialRunning);
    game.advance(1);
    EXPECT_FALSE(zaruShown()) << "step 10: Zaru left";

    switchTo(1);
    switchTo(6);
    game.advance(4);
    EXPECT_FALSE(zaruShown());
    EXPECT_EQ(said(), line(9)) << "nothing said since";
    EXPECT_EQ(social().currentTutPosition, 0);
}

TEST_F(FriendsTutorial, AMissingButtonGivesTheLineWithNoHandAndZaruStays) {
    reachStep2();
    game.advance(1);
    // The hand has to be out beforehand, or its absence in the loop would say nothing.
    ASSERT_TRUE(handShown());
    // None of these exists in the home yet.
    for (int step : {3, 4, 5, 6}) {
        // Taken anew for each step, since the claim is that this very step does not move him.
        const Vector3 before = zaruAt();
        social().socialTutorial(step);
        // Three times the flight, enough for a move to be seen if one had started.
        game.advance(1.5);
        EXPECT_EQ(said(), line(step)) << step;
        EXPECT_FALSE(handShown()) << step;
        expectZaruAt(before, "Zaru stays");
        // No timer carries these steps on, so the number stays until the player acts.
        EXPECT_EQ(social().currentTutPosition, step) << "it waits for the player";
    }
}

TEST_F(FriendsTutorial, TheFailureLineThenZaruLeaves) {
    reachStep2();
    // 69 lies outside the normal sequence and is called directly as the failure step. It takes the
    // hand away and brings Zaru to the hub itself, without an offset.
    social().socialTutorial(69);
    EXPECT_EQ(said(), line(69));
    game.advance(1);
    EXPECT_FALSE(handShown());
    expectZaruAt(centreOf(SocialAspectLogic::objectName), "at the hub");
    // One second has passed already, so this completes the six after which 70 resets the run; he
    // then gets a second to leave.
    game.advance(5);
    EXPECT_EQ(social().currentTutPosition, 0) << "70 after 6 s";
    EXPECT_FALSE(social().socialTutorialRunning);
    game.advance(1);
    EXPECT_FALSE(zaruShown());
}

TEST_F(FriendsTutorial, AFriendMadeWhileZaruAsksForOneSendsHimAwayAndTheHand) {
    reachStep2();
    ASSERT_TRUE(handShown());
    // The code alone does not end the run: the friends map is still empty.
    social().socialChangeVoid(CloudGet::SocialCodes::accepted, "");
    EXPECT_TRUE(social().socialTutorialRunning) << "no friend in the map yet";
    // The map is filled before the second change is reported, because the end of the run depends
    // on what it holds at that moment.
    CloudGet::instance->friendsDict = platform::SaveFile::StringStringMap{{"annId", "Ann"}};
    social().socialChangeVoid(CloudGet::SocialCodes::newFriend, "Ann");
    EXPECT_FALSE(social().socialTutorialRunning);
    EXPECT_EQ(social().currentTutPosition, 0);
    game.advance(1);
    EXPECT_FALSE(handShown());
    EXPECT_FALSE(zaruShown());
}

TEST_F(FriendsTutorial, LeavingTheOutdoorsEndsTheRunAndTheNextVisitStartsOver) {
    reachStep2();
    // The position drops to 0 within the switch itself, with no time passing.
    switchTo(1);
    EXPECT_EQ(social().currentTutPosition, 0);
    // Time enough for a delayed step of the old run to bring Zaru or the hand back.
    game.advance(4);
    EXPECT_FALSE(zaruShown()) << "no step left pending";
    EXPECT_FALSE(handShown());
    switchTo(6);
    // The run ended before step 8, so no mark was set and the greeting comes again.
    EXPECT_EQ(said(), line(1));
}

} // namespace
} // namespace paw::test
