/*
 * Plays the bedroom stretch of the tutorial, from step 86 on the return home to the pet's waking
 * after step 97. The fixture reads the needs, the light and the pet's state out of the game, and
 * checks the hand against a target in the room. The first test comes from the memories at step 85
 * so that the landing at home moves the tutorial on; the second is put straight at step 90.
 * Between steps the game time is advanced, then the step number, Zaru's line and the state are
 * compared.
 */
#include "tests/game/guide/steps/TutorialStepsFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"

#include <cmath>
#include <string_view>
#include <utility>

namespace paw::test {
namespace {

// The ids under which the carried save keeps the six needs, as getStatPetValue and setPetStatSolo
// take them.
constexpr int kFood = 1, kDrinks = 2, kEnergy = 3, kFun = 4, kHealth = 5, kHygiene = 6;
// The value of rooms().position in the bedroom, one tap on "right" after 2.
constexpr int kBedroom = 3;

struct SleepSteps : TutorialStepsFixture {
    BetweenScenesSave& carried() { return *BetweenScenesSave::Instance(); }
    int need(int id) { return carried().getStatPetValue(id); }
    SwitchHousesLogic& rooms() { return *hub().switchHousesLogicS; }
    engine::GameObject& lightSwitch() { return *hub().lightSwitchBtn; }
    bool asleep() { return info().getStatesPet(1) == 1; }
    bool lightOn() { return info().isLightOn() == 1; }
    // A null object and one without an Image both count as taking no touches.
    static bool takesTouches(const engine::GameObject* object) {
        auto* image = object ? object->getComponent<engine::Image>() : nullptr;
        return image && image->raycastTarget();
    }
    // Where the hand stands once it has flown to `target` with the offset, on Zaru's canvas.
    bool handPointsAt(engine::GameObject& target, float dx, float dy) {
        // A missing or inactive hand points at nothing.
        engine::GameObject* hand = lerpingGlobal::Instance()->handHelper.get();
        if (!hand || !hand->activeInHierarchy()) return false;
        // The target stands in the world and the hand on a canvas in pixels, so the offset is
        // added in world units before the projection and the two pixels of tolerance apply after
        // it.
        const engine::Vector3 aim = engine::Camera::main()->worldToScreenPoint(
            zaruTalksMain::worldPointOf(target) + engine::Vector3{dx, dy, 0});
        const engine::Vector3 at = hand->transform().position();
        return std::abs(at.x - aim.x) < 2 && std::abs(at.y - aim.y) < 2;
    }
    // In the bedroom at step 90, the pet idling there.
    void atTheLightsOut() {
        // The order matters: the room changes first and the pet settles into its main loop, since
        // the light answers only an idle pet. Only then is step 90 forced, and the last wait lets
        // the hand finish its flight.
        rooms().ChangeDirectBedroomHouse();
        game.advance(2);
        untilMainLoop();
        tutorialAt(89);
        machine().tutorialPositions(90);
        game.advance(1.5);
    }
};

TEST_F(SleepSteps, BackFromTheMemoriesThePetStartRaisesLowNeedsHoldsTheButtonsAndWaitsForTheBedroom) {
    // As the memories leave the run: the checkpoint kept, the home still to open.
    game.saveFile().saveInt(StartTutorial::checkpointKey, StartTutorial::checkpointStep);
    game.tutDoneAtHome.reset();
    game.preferences().setInt(StartTutorial::doneKey, 0);
    // Passing through the memories makes the home load anew, which is what lets its pet start pick
    // the run up from 85.
    goAndLand(static_cast<int>(GameManager::sceneName::Memories), sceneNames::Memories);
    tutorialAt(85);
    goAndLand(static_cast<int>(GameManager::sceneName::MainActivity), sceneNames::MainActivity);
    // Set after the landing but before step 86, when the needs are raised. The values lie on both
    // sides of the limit: 44 becomes 50 while 45 stays. Energy is low too, at 20, but must be left
    // alone because the next steps need a tired pet.
    for (auto [id, value] : {std::pair{kFood, 30}, {kDrinks, 44}, {kHealth, 45}, {kHygiene, 10}, {kFun, 60},
                             {kEnergy, 20}})
        carried().setPetStatSolo(id, value);
    // Stops at the first step from 86 on, so the assertion after it also catches a run that jumped
    // over 86.
    runUntil([&] { return step() >= 86; }, 20);
    ASSERT_EQ(step(), 86) << "the home's pet start goes on from the memories";
    EXPECT_EQ(need(kFood), 50);
    EXPECT_EQ(need(kDrinks), 50) << "44 is low";
    EXPECT_EQ(need(kHealth), 45);
    EXPECT_EQ(need(kHygiene), 50);
    EXPECT_EQ(need(kFun), 60);
    EXPECT_EQ(need(kEnergy), 20) << "the pet stays tired";
    EXPECT_EQ(voice().say, voice().change().thisTutorialMadeMeTiredSay(voice().lang()));
    for (std::string_view held : {"TripleButtonSettings", "cameraButton", "SpeakButton", "ActivitiesButton",
                                  "CoinsAnimate"})
        EXPECT_FALSE(takesTouches(machine().need(held))) << held;
    // The activities button is held twice: its image takes no touches and its Button is disabled.
    EXPECT_FALSE(hub().activitesBtn->getComponent<engine::Button>()->enabled());

    game.advance(2.05);
    ASSERT_EQ(step(), 87);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 37));
    game.advance(3.55);
    ASSERT_EQ(step(), 88);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 38));
    // The first tap leads only to position 2, which must not count as the arrival; the second one
    // reaches the bedroom and moves the step at once.
    ASSERT_TRUE(game.tap("right"));
    game.advance(2);
    EXPECT_EQ(rooms().position, 2);
    EXPECT_EQ(step(), 88) << "the kitchen is not the bedroom";
    ASSERT_TRUE(game.tap("right"));
    EXPECT_EQ(rooms().position, kBedroom);
    EXPECT_EQ(step(), 89);
    EXPECT_FALSE(takesTouches(rooms().right.get())) << "the way stays in the bedroom";
    game.advance(1.05);
    EXPECT_EQ(step(), 90);
    // The stars row shows over the home: on Zaru's canvas, within the screen.
    game.advance(1);
    // Sharing the root with Zaru means the row hangs on his canvas, so its position below is in
    // pixels and can be compared with the screen's size.
    EXPECT_EQ(&stars().transform().root(), &zaru().transform().root());
    EXPECT_NE(stars().starBackings[0]->getComponent<engine::Image>(), nullptr) << "drawn with the canvas";
    EXPECT_TRUE(stars().stars[0]->activeInHierarchy()) << "the bedroom's star";
    const engine::Vector3 row = stars().transform().position();
    EXPECT_GT(row.x, 0);
    EXPECT_LT(row.x, engine::Screen::width());
    EXPECT_GT(row.y, 0);
    EXPECT_LT(row.y, engine::Screen::height());
}

// Lights out only for an idle pet; lights on; three pokes, the third wakes the pet; the coins reach
// the balance.
TEST_F(SleepSteps, TheLightGoesOffForAnIdlePetOnAgainAndThreePokesWakeIt) {
    atTheLightsOut();
    ASSERT_EQ(step(), 90);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 39));
    EXPECT_TRUE(handPointsAt(lightSwitch(), -0.75f, -0.25f));

    // The reaction takes the pet out of its main loop, once a frame has run. The assertion on that
    // matters, as the tap would otherwise find an idle pet and prove nothing about a refusal.
    pet().headReaction();
    game.frame();
    ASSERT_FALSE(pet().isInMainLoop());
    ASSERT_TRUE(game.tap("lightSwitchBtn"));
    EXPECT_EQ(step(), 90) << "the busy pet does not go to sleep";
    EXPECT_TRUE(lightOn());
    game.advance(0.5);
    EXPECT_TRUE(handPointsAt(lightSwitch(), -0.75f, -0.25f)) << "the hand keeps pointing";

    // The same tap is taken as soon as the pet idles again; nothing else has changed since the
    // refused one.
    untilMainLoop();
    ASSERT_TRUE(game.tap("lightSwitchBtn"));
    EXPECT_EQ(step(), 91);
    EXPECT_FALSE(lightOn());
    game.advance(2.05);
    ASSERT_EQ(step(), 92);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 40));
    EXPECT_TRUE(asleep()) << "lying on its pose when Zaru asks for the light";
    game.advance(0.5);
    EXPECT_TRUE(handPointsAt(lightSwitch(), -0.75f, -0.25f));
    ASSERT_TRUE(game.tap("lightSwitchBtn"));
    EXPECT_EQ(step(), 93);
    EXPECT_TRUE(lightOn());
    game.advance(2.05);
    ASSERT_EQ(step(), 94);
    EXPECT_EQ(zaruText(), texts().newTutorialSayZaru(language(), 41));

    int balance = 0;
    // Each poke moves the step on by one: 95, 96, then 97.
    for (int poke = 1; poke <= 3; ++poke) {
        EXPECT_TRUE(asleep()) << "before poke " << poke;
        // Read anew before each poke, so after the loop it holds the balance from just before the
        // third one and coins from earlier steps do not count.
        balance = info().getCoinNumber();
        ASSERT_TRUE(game.tap("sleepGeneral"));
        EXPECT_EQ(step(), 94 + poke);
        // After the third poke only a moment passes, so the waking is seen before the coins of
        // step 97 have had their time to arrive.
        game.advance(poke < 3 ? 2.5 : 0.1);
    }
    EXPECT_FALSE(asleep()) << "the third poke wakes the pet";
    game.advance(4);
    EXPECT_EQ(info().getCoinNumber(), balance + 3) << "step 97's star brings three coins";
}

} // namespace
} // namespace paw::test
