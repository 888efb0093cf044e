/*
 * Checks kid mode on the home screen: entering it hides the ordinary controls and shows the kid
 * layer, and five taps on the exit button, none too long after the one before, bring the home
 * back. Objects are reached through the hub and the mode component, while exit taps go through the
 * game's own input. The tests advance the game clock by exact amounts, because both the tap count
 * and the puzzle button's return depend on time.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"
#include "tests/support/SponsorshipFiles.hpp"

#include "game/ads/gate/KidModeLogic.hpp"
#include "game/ads/gate/KidModeLogicBack.hpp"
#include "game/minigames/puzzleCheckLogic.hpp"

#include "engine/objects/EventSystem.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiQuery.hpp"

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace paw::test {
namespace {

struct KidMode : ButtonsFixture {
    KidModeLogic& mode() { return *hub().kidMode_Btn->getComponent<KidModeLogic>(); }
    static std::string countdown(int left) {
        return "Click " + std::to_string(left) + " more times to exit Child mode";
    }
    // A null reference counts as not shown, so a check for a hidden object also passes when the
    // reference is unset.
    bool shown(const KidModeLogic::ObjectRef& object) { return object && object->activeInHierarchy(); }
    void enter() {
        // Calls the click handler directly and then runs one frame, so the checks see the state
        // after the game has updated.
        mode().onClickKidMode();
        game.frame();
    }
    // Taps `times` on the exit button, `apart` seconds between them.
    void exitTaps(int times, double apart = 0.5) {
        for (int i = 0; i < times; ++i) {
            // The wait comes before each tap except the first, so no time passes after the last
            // one: five taps at 0.5 s take 2 s, and a caller's next advance counts from the fifth
            // tap.
            if (i) game.advance(apart);
            ASSERT_TRUE(game.tap("KidModeBackBtn"));
        }
    }
    std::string toasty() { return game.text("textToasty"); }
    // The day's picture on the device, so the home shows the puzzle button.
    void offerThePicture() {
        const auto picture = game.dataDir() / "pot.jpg";
        std::ofstream(picture) << "picture";
        game.saveFile().saveString("puzzleImage", picture.string());
        game.saveFile().saveInt("puzzleVersion", 1);
        game.saveFile().saveInt("puzzleDownload1", 1);
        // The save entries alone do not refresh a home that is already open, so the check is run
        // here by hand, in its form without the delay.
        world().find("OnCreate")->getComponent<puzzleCheckLogic>()->showPuzzleIfCanNoDelay();
        ASSERT_TRUE(shown(hub().puzzleBtn));
    }
};

TEST_F(KidMode, EnteringHidesTheWayOutAndShowsTheKidLayerWithItsNotice) {
    offerThePicture();
    enter();
    EXPECT_TRUE(shown(mode().enableKidModeCanvas));
    EXPECT_TRUE(shown(mode().topWallKidz));
    for (const auto* hidden : {&mode().canvasDisable2, &mode().canvasDisable3, &mode().cameraMain,
                               &mode().switchHousesMain, &mode().badgeMain, &mode().SevenDayRewardBtn,
                               &mode().cloudSay, &hub().puzzleBtn, &hub().ActionButton})
        EXPECT_FALSE(shown(*hidden)) << (*hidden)->name();
    EXPECT_EQ(game.text("noticePro"), "Child mode running :)");
}

TEST_F(KidMode, FiveQuickTapsCountDownAndLeaveAndTheJigsawComesBackTwoSecondsLater) {
    offerThePicture();
    enter();
    // The first four taps leave 4, 3, 2 and 1 to go, and the kid layer has to stay through all of
    // them.
    for (int left = 4; left >= 1; --left) {
        exitTaps(1);
        EXPECT_EQ(toasty(), countdown(left));
        EXPECT_TRUE(shown(mode().enableKidModeCanvas));
        // Four pauses of 1.9 s add up to 7.6 s, which shows that the two-second limit runs from
        // tap to tap and not over the whole series.
        game.advance(1.9);
    }
    exitTaps(1);
    EXPECT_FALSE(shown(mode().enableKidModeCanvas));
    EXPECT_FALSE(shown(mode().topWallKidz));
    EXPECT_FALSE(shown(mode().canvasDisable3)) << "the third canvas stays hidden";
    for (const auto* back :
         {&mode().canvasDisable2, &mode().cameraMain, &mode().switchHousesMain, &mode().badgeMain,
          &mode().SevenDayRewardBtn, &mode().cloudSay, &hub().ActionButton})
        EXPECT_TRUE(shown(*back)) << (*back)->name();
    EXPECT_FALSE(shown(hub().puzzleBtn));
    // The two steps land 0.1 s before and 0.1 s after the delay, so a button that returns too
    // early fails as surely as one that never returns.
    game.advance(puzzleCheckLogic::laterDelay - 0.1);
    EXPECT_FALSE(shown(hub().puzzleBtn));
    game.advance(0.2);
    EXPECT_TRUE(shown(hub().puzzleBtn));
}

TEST_F(KidMode, APauseOverTwoSecondsStartsTheCountAgain) {
    enter();
    exitTaps(4);
    EXPECT_EQ(toasty(), countdown(1));
    // One more tap would have left kid mode. After a pause just over the limit the tap counts as
    // the first of a new series, so four remain.
    game.advance(KidModeLogicBack::resetDelay + 0.1);
    exitTaps(1);
    EXPECT_EQ(toasty(), countdown(4));
    EXPECT_TRUE(shown(mode().enableKidModeCanvas));
}

TEST_F(KidMode, TheSponsorVisitComesBackOnlyWhenItWasShown) {
    // A visit that may come: it would hide itself again otherwise.
    prepareSponsorship();
    game.preferences().setInt(keys::welcome, 0);
    game.saveFile().saveInt(keys::firstHarvest, 1);
    CloudGet::unixTime = 1'800'000'000'000;
    // Both starting states are needed: an exit that always showed the visit would pass with true
    // and fail with false.
    for (bool wasShown : {true, false}) {
        hub().Sponsorship_NOFF->setActive(wasShown);
        enter();
        EXPECT_FALSE(shown(hub().Sponsorship_NOFF));
        exitTaps(5);
        EXPECT_EQ(shown(hub().Sponsorship_NOFF), wasShown);
        // Goes past the reset delay so that no tap of this round can count towards the next.
        game.advance(KidModeLogicBack::resetDelay + 0.1);
    }
}

// Every control the screen shows outside the kid layer, the ad offer and the prize wheel's button
// among them, is tapped where it stands: no ad, no window, no scene change. Five taps on the exit
// give the controls back.
TEST_F(KidMode, WhileOnNoControlOutsideTheKidLayerAnswersATap) {
    for (auto [root, path] :
         {std::pair{"CanvasCoins", "EnergyBar"}, std::pair{"Canvas", "TimedRewards/spinWheelBtn"}}) {
        engine::Transform* control = nullptr;
        for (engine::Transform* r : world().rootTransforms())
            if (r->gameObject().name() == root) control = r->find(path);
        // Stops here on a wrong path, before the loop below would quietly do nothing with a null
        // control.
        ASSERT_NE(control, nullptr) << path;
        // Hidden until their day comes: shown here so the child finds them.
        for (engine::Transform* t = control; t; t = t->parent())
            t->gameObject().setActive(true);
    }
    enter();
    const engine::GameObject& layer = *mode().enableKidModeCanvas;
    auto onTheKidLayer = [&layer](const engine::GameObject& o) {
        // The walk starts at the object itself, so the layer counts as part of the kid layer too.
        for (const engine::GameObject* p = &o; p; p = p->parent())
            if (p == &layer) return true;
        return false;
    };
    auto shownOutside = [&] {
        std::set<std::string> out;
        world().forEachObject([&](engine::GameObject& o) {
            if (o.activeInHierarchy() && !onTheKidLayer(o)) out.insert(o.name());
        });
        return out;
    };
    // All points are collected before the first tap, so the list does not depend on what a tap
    // changes.
    std::vector<engine::Vector2> points;
    std::set<std::string> tapped;
    world().forEachObject([&](engine::GameObject& o) {
        auto* control = o.getComponent<engine::Selectable>();
        // Only controls that could answer outside kid mode are kept: enabled, visible and not on
        // the kid layer.
        if (!control || !control->enabled() || !o.activeInHierarchy() || onTheKidLayer(o)) return;
        points.push_back(engine::UiQuery::screenCenterOf(o));
        tapped.insert(o.name());
    });
    // Guards the sweep itself: if these controls were missing from the list, the checks after the
    // taps could pass without having tested them.
    for (const char* named : {"EnergyBar", "spinWheelBtn", "CoinsAnimate", "SettingsBtnT"})
        EXPECT_TRUE(tapped.count(named)) << named << " is among the controls tapped";
    // Taken after entering, so what kid mode itself shows or hides is not mistaken for the effect
    // of a tap.
    const std::set<std::string> before = shownOutside();

    for (engine::Vector2 at : points) {
        // Raw pointer events go to a position, not to a named object, so whatever lies on top
        // there receives them. Press and release fall in separate frames, as with a real finger.
        world().input().push({engine::InputEvent::Kind::PointerDown, 0, at, {}, true});
        game.frame();
        world().input().push({engine::InputEvent::Kind::PointerUp, 0, at, {}, true});
        game.frame();
    }
    game.advance(1);
    // The text after the check is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(game.adScreen().shown().empty()) << game.adScreen().shown().front().caption;
    EXPECT_EQ(world().activeSceneName(), "MainActivity");
    std::vector<std::string> opened;
    // Only names that were absent before the taps are reported; an object that has gone since then
    // is not.
    for (const std::string& name : shownOutside())
        if (!before.count(name)) opened.push_back(name);
    EXPECT_TRUE(opened.empty()) << opened.front() << " opened";

    exitTaps(5);
    // Leaving has to lift the limit on presses as well as the layer, and the camera tap below
    // proves it with a control that was outside the layer.
    EXPECT_FALSE(world().eventSystem().pressScoped());
    ASSERT_TRUE(game.tap("cameraBtn"));
    EXPECT_TRUE(world().find("flashImage")) << "the camera takes its photo again";
}

} // namespace
} // namespace paw::test
