/*
 * Switches rooms in the pet's home by arrow presses, helper calls and the random-event variants,
 * then checks the state a switch leaves behind. A switch has two halves: position and caption
 * change at once, while colour, canvases and menu follow when the transition has run. The walk and
 * switchTo helpers advance the clock past that point, and tests that look at the first half call
 * the handlers directly. Tests whose arrows must leave the garden call harvested() first, because
 * room 7 otherwise locks them. Language, stock, pending gains and gifts sit in singletons or
 * statics outside the switcher, so a test sets them before the switch that reads them.
 */
#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/MouseRelay.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/UiRaycaster.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/guide/help/HelpSystem.hpp"
#include "game/pet/rooms/SwitchHousesInEditor.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "scenes/home/pet/PetPlace.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <array>

namespace paw::test {
namespace {

using Rooms = SwitchHousesLogic;

struct RoomSwitcher : RoomsFixture {
    // Turns 0-255 channels into the engine's 0-1 floats with full alpha: 191 becomes about 0.749.
    // The f suffix matters, since an integer division would give 0 for every channel below 255.
    engine::Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
};

// Rooms 1 to 7 form a ring, so left from 1 gives 7 and right from 7 gives 1. The two middle cases
// cover plain steps of one.
TEST_F(RoomSwitcher, TheArrowsWalkARing) {
    harvested();
    struct Case {
        int from;
        void (Rooms::*arrow)();
        int to;
    };
    for (const Case& c : {Case{1, &Rooms::onClickLeft, 7}, Case{7, &Rooms::onClickRight, 1},
                          Case{2, &Rooms::onClickLeft, 1}, Case{4, &Rooms::onClickRight, 5}}) {
        // Writing the position directly starts a case in its room without a switch.
        // currentPosition still holds the room of the case before, so the check on it below shows
        // that the walk brought it along.
        rooms().position = c.from;
        walk(c.arrow);
        EXPECT_EQ(rooms().position, c.to) << "from " << c.from;
        EXPECT_EQ(rooms().currentPosition, c.to);
    }
}

// Position is read straight after the presses, with no wait for the transition, because an
// accepted press moves it immediately. The press at 0.1 s falls in the pause and is dropped; the
// one at 0.3 s counts, so the ignored press did not lock the arrows.
TEST_F(RoomSwitcher, PressesWithinThePauseSwitchOnce) {
    harvested();
    rooms().onClickRight();
    game.advance(0.1);
    rooms().onClickRight();
    EXPECT_EQ(rooms().position, 2) << "0.1 s apart: one switch";
    game.advance(0.2);
    rooms().onClickRight();
    EXPECT_EQ(rooms().position, 3) << "0.2 s after the last accepted press";
}

TEST_F(RoomSwitcher, AnAsleepPetShowsHelpAndKeepsTheRoom) {
    // Takes the help window already wired to the switcher, or makes one with its own text when
    // there is none, so the test does not depend on how the home was built.
    auto& help = rooms().helpSystem.get() ? *rooms().helpSystem->getComponent<HelpSystem>()
                                          : world().createObject("helpSystem").addComponent<HelpSystem>();
    if (!help.textHelp) help.textHelp = &help.gameObject().addComponent<engine::Text>();
    rooms().helpSystem = &help.gameObject();
    // Hidden beforehand, so that finding it active later can only come from the refused switch.
    help.gameObject().setActive(false);
    ReturnInfo::Instance()->saveStatesPet(1, 1);
    walk(&Rooms::onClickRight);
    EXPECT_EQ(rooms().position, 1);
    EXPECT_TRUE(help.gameObject().activeSelf());
    const int line = ReturnInfo::Instance()->isLightOn() == 1 ? 1 : HelpSystem::lightsOffLine;
    EXPECT_EQ(help.textHelp->text(),
              ReturnInfo::Instance()->languageClassExtra->petHelpSystem(help.lang, line));
    EXPECT_FALSE(rooms().sfxMagicPoof->activeSelf());
}

TEST_F(RoomSwitcher, AFullSwitchToTheKitchenStopsEverythingThenSetsTheRoomUp) {
    auto& store = world().createObject("Store").addComponent<StoreGeneralLogic>();
    rooms().storeGeneralLogicS = &store;
    // Plants two things for the switch to undo: 12 pending points, which must drop to 0, and an
    // item noted for restoral, which must come back as one more in stock. The stock is read after
    // the note, so the expected difference is exactly 1.
    BetweenScenesSave::Instance()->statsValueHolder[1] = 12;
    ReturnInfo::Instance()->saveItemsForRestoralIfCanceled(180);
    const int stock = ReturnInfo::itemStockGetStatic(180);
    // Any value other than the kitchen's 2 would do here. Finding 4 still in place after the press
    // shows that the set-up has not run yet.
    hub().setActionButtonLogicForHouse(4);

    rooms().onClickRight();
    EXPECT_EQ(store.setStoreToOpen, 100);
    EXPECT_EQ(BetweenScenesSave::Instance()->statsValueHolder[1], 0) << "pending gains dropped";
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(180), stock + 1) << "the activities were stopped";
    EXPECT_EQ(caption(), "Kitchen") << "the caption names the new room at once";
    EXPECT_TRUE(rooms().transRoom->activeSelf());
    EXPECT_EQ(hub().actionButtonSetLogic, 4) << "the set-up waits for the transition";
    EXPECT_TRUE(rooms().Canvas_LivingRoom->activeSelf());

    game.advance(kSetUp + kSlack);
    EXPECT_EQ(roomColour(), rgb(184, 231, 53));
    EXPECT_FALSE(hub().dogPlayLogicS->gardenStart) << "stopGardenLoop";
    EXPECT_EQ(hub().actionButtonSetLogic, 2);
    EXPECT_EQ(hub().clickCount, 1) << "the kitchen's menu opened by itself";
    // The menu opens through an animation, so its food button becomes active some time after the
    // click is counted. On failure the animator's state is printed to show where it stopped.
    game.advance(0.5);
    EXPECT_TRUE(hub().FoodB_2->activeInHierarchy()) << hub().btnMainAnim->currentStateName();
    EXPECT_TRUE(rooms().Canvas_Kitchen->activeSelf());
    EXPECT_TRUE(rooms().KitchenRoomSprites->activeSelf());
    EXPECT_FALSE(rooms().Canvas_LivingRoom->activeSelf());
    EXPECT_FALSE(rooms().transRoom->activeSelf()) << "the transition ended";
}

TEST_F(RoomSwitcher, EachRoomHasItsColour) {
    // The index is the room number. 0 and 8 lie outside the ring and check that such numbers still
    // get a colour, the same one as rooms 6 and 7.
    const std::array<engine::Color, 9> colours{rgb(226, 246, 160), rgb(246, 207, 160), rgb(184, 231, 53),
                                               rgb(191, 191, 191), rgb(244, 227, 215), rgb(0, 0, 0),
                                               rgb(226, 246, 160), rgb(226, 246, 160), rgb(226, 246, 160)};
    for (int room = 0; room <= 8; ++room)
        EXPECT_EQ(Rooms::getColorRoomBacking(room), colours[room]) << room;
}

TEST_F(RoomSwitcher, AGermanDeviceCaptionsInGerman) {
    // The language must be saved before the switch, which reads it while setting the caption. No
    // time is advanced, as the caption does not wait for the transition.
    ReturnInfo::E3saveString(keys::language, "GERMAN");
    rooms().changeHouseLogic(2, false);
    EXPECT_EQ(caption(), "Küche");
    EXPECT_EQ(rooms().izberiJezikAn, "GERMAN");
}

TEST_F(RoomSwitcher, OutdoorsThePetSitsSmallOnThePorch) {
    harvested();
    // Scale and resting place are read before the first switch, because going outdoors overwrites
    // both.
    const engine::Vector3 normal = petSurface().transform().localScale();
    const engine::Vector3 rest = touchArea().transform().localPosition();
    EXPECT_EQ(&touchArea(), &hub().dogPlayLogicS->activateBreedTouchS->gameObject()) << "the touch rig";
    switchTo(6);
    const engine::Vector3 porch = petSurface().transform().localPosition();
    expectNear(petSurface().transform().localScale(), normal * 0.65f);
    // The drawn pet and its touch rig live in different units. Multiplying the rig's position by
    // kCanvasPerPetWorld gives canvas units, and the result must match the drawn pet or presses
    // would land beside it.
    expectNear(touchArea().transform().localPosition() * scenes::home::kCanvasPerPetWorld, porch);
    expectNear(touchArea().transform().localScale(), {0.65f, 0.65f, 1});
    EXPECT_TRUE(hub().dogPlayLogicS->isInGardenLoop()) << "the garden idle loop";
    EXPECT_FALSE(hub().dogPlayLogicS->audioPlayer->isPlaying()) << "the voice is paused";
    EXPECT_EQ(hub().actionButtonSetLogic, 6);

    // Going indoors must undo the porch values fully. A scale applied relative to the current one
    // would shrink the pet further with each visit, so the stored normal scale and position are
    // the reference.
    switchTo(3);
    expectNear(petSurface().transform().localScale(), stopper().dogNormalScale);
    expectNear(petSurface().transform().localPosition(), stopper().dogPosition);
    expectNear(touchArea().transform().localPosition(), rest);
    expectNear(touchArea().transform().localScale(), {1, 1, 1});
}

// A press where the video shows the pet reaches the touch object live there, in a room and on
// the porch, where the pet is drawn smaller and elsewhere; where it was before finds nothing.
TEST_F(RoomSwitcher, APressOnThePetFindsItsTouchWhereverItSits) {
    harvested();
    activateBreedTouch& rig = *hub().dogPlayLogicS->activateBreedTouchS;
    // The screen points where the video shows the middle of its head and the top of its body.
    const auto headAndBody = [this] {
        const engine::Rect r = *engine::DrawOrder::screenRectOf(petSurface());
        const auto at = [&r](float x, float y) {
            // Video coordinates count y from the top and the screen rectangle from the bottom,
            // hence 1 - y / height: y = 0 lands on the rectangle's top edge, y = height on its
            // bottom edge.
            return engine::Vector2{r.x + r.width * x / petvideo::width, r.y + r.height * (1 - y / petvideo::height)};
        };
        const petvideo::Box& head = petvideo::headBox;
        const petvideo::Box& body = petvideo::bodyBox;
        return std::array{at(head.x + head.w / 2.0f, head.y + head.h / 2.0f),
                          at(body.x + body.w / 2.0f, body.y + body.h / 5.0f)};
    };
    // Both places are measured before any press, since the pet's rectangle depends on the room
    // shown. That lets the last case press the indoor point while the pet sits on the porch.
    switchTo(6);
    const auto porch = headAndBody();
    switchTo(1);
    const auto room = headAndBody();
    const auto pressFinds = [this](engine::GameObject& target, engine::Vector2 at) {
        // Rules out a screen element over the point first, so a missed press can only mean that
        // the touch object is not there.
        EXPECT_EQ(engine::UiRaycaster::topmostAt(game.world(), at), nullptr) << "nothing of the screen over it";
        bool found = false;
        auto& relay = target.addComponent<engine::MouseRelay>();
        relay.down = [&found] { found = true; };
        game.pointer(engine::InputEvent::Kind::PointerDown, at);
        game.pointer(engine::InputEvent::Kind::PointerUp, at);
        // The handler holds a reference to the local flag and the relay stays on the target after
        // this call, so it must be cleared before the flag goes out of scope.
        relay.down = nullptr;
        return found;
    };
    struct Case {
        int room;
        const char* part; // under the rig; empty for the garden's touch object
        engine::Vector2 at;
        bool found;
    };
    // Indoors head and body are separate objects under the rig, while on the porch a single touch
    // object answers for both points. The last row is the counter-check: the indoor head point
    // must find nothing outdoors.
    for (const Case& c : {Case{1, "BorderCollie/Head", room[0], true}, Case{1, "BorderCollie/Body", room[1], true},
                          Case{6, "", porch[0], true}, Case{6, "", porch[1], true},
                          Case{6, "", room[0], false}}) {
        switchTo(c.room);
        engine::GameObject& target = c.part[0] ? rig.gameObject().transform().find(c.part)->gameObject()
                                               : *rig.getGardenTouchObject();
        ASSERT_TRUE(target.activeInHierarchy()) << c.room << " " << c.part;
        EXPECT_EQ(pressFinds(target, c.at), c.found)
            << "room " << c.room << " " << c.part << " at (" << c.at.x << ", " << c.at.y << ")";
    }
}

TEST_F(RoomSwitcher, ApparelStaysOffOutdoorsAndInTheGarden) {
    // Stores an apparel item for this breed, as without one there would be nothing to show and the
    // indoor case could not tell the rooms apart.
    game.preferences().setInt(keys::forBreed("apperalSetItemReturn1", breeds::borderCollie), 3);
    harvested();
    apperalAnimator& clothes = *rooms().apperalAnimatorS;
    // Shown, or waiting for the idle loop to show.
    const auto shown = [&clothes] {
        return clothes.Apperal1_NOFF->activeSelf() || clothes.isInvoking("startApperalShowEverything");
    };
    struct Case {
        int room;
        bool shown;
    };
    // The order matters: 6 and 7 are entered once before the clothes have been shown and once
    // after. The later visits prove that leaving room 1 takes them off and also drops a pending
    // timer that would show them.
    for (const Case& c : {Case{6, false}, Case{7, false}, Case{1, true}, Case{7, false}, Case{6, false}}) {
        switchTo(c.room);
        EXPECT_EQ(shown(), c.shown) << "room " << c.room;
    }
}

TEST_F(RoomSwitcher, TheGardenBeforeAnyHarvestLocksTheArrows) {
    // harvested() is left out on purpose, and switchTo reaches the garden without using the
    // arrows. The lock shows in three ways: the flag, half-transparent arrows and the hidden
    // animator state.
    switchTo(7);
    EXPECT_FALSE(rooms().isClickableSwitcher());
    EXPECT_EQ(rooms().leftA->color().a, 0.5f);
    EXPECT_EQ(rooms().rightA->color().a, 0.5f);
    EXPECT_EQ(rooms().switchHousesAnimator->currentStateName(), "hidden");
    EXPECT_FALSE(pressHandling(rooms().right.get())) << "a press on the locked arrow does nothing";
    // Unlocking by hand restores full opacity and lets the right arrow wrap from 7 to 1, though no
    // harvest has been saved.
    rooms().setClickableSwitcher(true);
    EXPECT_EQ(rooms().leftA->color().a, 1);
    walk(&Rooms::onClickRight);
    EXPECT_EQ(rooms().position, 1);
}

TEST_F(RoomSwitcher, TheLightSwitchTakesPressesOnlyInTheBedroom) {
    lightSwitchLogic& light = *rooms().lightSwitchLogicS;
    switchTo(3);
    EXPECT_TRUE(light.switchClickable);
    switchTo(4);
    EXPECT_FALSE(light.switchClickable);
}

TEST_F(RoomSwitcher, AnEventsKitchenThenARightArrowLeavesTheLivingRoom) {
    harvested();
    switchTo(1);
    hub().closeItemsForHouse();
    // The menu count is taken just before the event's switch. An ordinary switch to the kitchen
    // raises it by one; this variant must leave it alone.
    const int menu = hub().clickCount;
    rooms().kitchenSetRandEvents();
    EXPECT_EQ(rooms().position, 2);
    // The event variant moves position but leaves currentPosition on the living room. The next
    // arrow counts from position, so right leads to 3 and not to 2.
    EXPECT_EQ(rooms().currentPosition, 1);
    EXPECT_EQ(caption(), "Kitchen");
    EXPECT_EQ(hub().actionButtonSetLogic, 2);
    EXPECT_EQ(hub().clickCount, menu) << "the menu does not open";
    walk(&Rooms::onClickRight);
    EXPECT_EQ(rooms().position, 3);
}

TEST_F(RoomSwitcher, TheLikeWindowComesOnTheFifthArrowSwitchAfterTheFlowerTest) {
    if (engine::GameObject* coins = world().find("CanvasCoins")) coins->setActive(false);
    rooms().setFacebookShow = true;
    walk(&Rooms::onClickRight); // no flower yet: not counted
    harvested();
    // Four counted switches are one short of the window, so nothing is recorded yet. The left
    // press after them is the fifth and shows that the direction does not matter.
    for (int i = 0; i < 4; ++i)
        walk(&Rooms::onClickRight);
    EXPECT_EQ(ReturnInfo::E3getInt(keys::FBshown, 0), 0);
    EXPECT_TRUE(rooms().setFacebookShow);
    walk(&Rooms::onClickLeft);
    EXPECT_FALSE(rooms().setFacebookShow);
    EXPECT_EQ(ReturnInfo::E3getInt(keys::FBshown, 0), 1) << "even without CanvasCoins";
    EXPECT_EQ(hub().dogPlayLogicS->willYouBuyAsked, 0) << "the pet does not ask for a window not shown";
}

TEST_F(RoomSwitcher, ThePlacedLikeWindowAsksThroughThePet) {
    harvested();
    engine::GameObject& coins =
        world().find("CanvasCoins") ? *world().find("CanvasCoins") : world().createUIObject("CanvasCoins");
    rooms().setShowFacebookForceTest();
    // Starts the count at 4, so a single arrow press makes the fifth switch.
    rooms().setFacebookCount = 4;
    walk(&Rooms::onClickRight);
    ASSERT_EQ(coins.transform().childCount() > 0, true);
    // A newly placed window is the canvas's last child, so the last index is checked; the canvas
    // may already hold other children.
    EXPECT_EQ(coins.transform().getChild(coins.transform().childCount() - 1)->gameObject().name(),
              "facebookLikeReward(Clone)");
    EXPECT_EQ(hub().dogPlayLogicS->willYouBuyAsked, 5);
}

TEST_F(RoomSwitcher, OutdoorsTheGiftLineWinsOverTheFriendsLine) {
    harvested();
    DogReactsToTalk& talk = *rooms().dogReactsToTalkS;
    switchTo(6);
    EXPECT_NE(talk.say, "Wow! We got something from your friend!") << "nobody signed in: no maps, no line";
    // One entry in the map is enough for the friend's line. The pet has to leave and come back
    // because the line is chosen on arriving outdoors.
    CloudGet::giftsRetrieve = platform::SaveFile::StringIntArrayMap{{"a", {12, 1}}};
    switchTo(1);
    switchTo(6);
    // The map is static and would outlive this test, so it is emptied as soon as the line has been
    // chosen.
    CloudGet::giftsRetrieve = std::nullopt;
    EXPECT_EQ(talk.say, "Wow! We got something from your friend!");
}

TEST_F(RoomSwitcher, AFixtureSwitchedOffStaysOffAcrossVisits) {
    switchTo(3);
    // The fan starts switched on, so one interaction turns it off; the bathroom water and the
    // kitchen cup below work the same way.
    rooms().onFanInteract();
    auto* fanSound = rooms().FanBedroom->getComponent<platform::AudioSourceComponent>();
    EXPECT_FALSE(rooms().fanBedroomON);
    EXPECT_FALSE(fanSound->enabled());
    switchTo(4);
    rooms().onBathroomWaterInteract();
    EXPECT_FALSE(rooms().BathroomWaterFx->transform().getChild(0)->gameObject().activeSelf());
    // Visits both rooms once more, since their set-up runs again on entry and must respect the
    // switched-off flags instead of restarting sound and effects.
    switchTo(3);
    switchTo(4);
    EXPECT_FALSE(fanSound->enabled());
    EXPECT_EQ(rooms().FanBedroom->getComponent<engine::Animator>()->currentStateName(), "stopped");
    EXPECT_FALSE(rooms().BathroomWaterFx->transform().getChild(0)->gameObject().activeSelf());
    rooms().onBathroomWaterInteract();
    EXPECT_TRUE(rooms().waterBathroomON);
    EXPECT_TRUE(rooms().BathroomWaterFx->transform().getChild(0)->gameObject().activeSelf());
    switchTo(2);
    rooms().onKitchenPotInteract();
    EXPECT_FALSE(rooms().kitchenCupON);
    EXPECT_FALSE(rooms().KitchenCupFx->transform().getChild(1)->gameObject().activeSelf());
}

TEST_F(RoomSwitcher, AnEnabledRoomJumpSwitchesOnlyWhenAsked) {
    engine::GameObject& jump = world().createObject("jump");
    // The object stays inactive while the component is added and wired, because the jump acts on
    // being enabled. Switching it off and on again later triggers that a second time, now with
    // changeHouse set.
    jump.setActive(false);
    auto& editor = jump.addComponent<SwitchHousesInEditor>();
    editor.switchHousesLogic = &rooms();
    editor.storeSelectName = SwitchHousesInEditor::houseSelect::Bedroom;
    jump.setActive(true);
    EXPECT_EQ(rooms().position, 1) << "changeHouse not set";
    jump.setActive(false);
    editor.changeHouse = true;
    jump.setActive(true);
    EXPECT_EQ(rooms().position, 3);
}

TEST_F(RoomSwitcher, AHelperSwitchRightAfterAnArrowKeepsThePause) {
    harvested();
    rooms().onClickRight();
    game.advance(0.05);
    rooms().changeHouseLogic(5, false);
    // 0.05 + 0.15 makes 0.2 s since the arrow press. The helper switch in between must not cancel
    // the timer that ends the pause, or clickTimeOutPassed would stay false and the arrows would
    // remain dead.
    game.advance(0.15);
    EXPECT_TRUE(rooms().clickTimeOutPassed) << "the arrows take presses again";
    walk(&Rooms::onClickRight);
    EXPECT_EQ(rooms().position, 6);
}

TEST_F(RoomSwitcher, ASoakOfArrowsVariantsAndHelperSwitchesNeverLocksTheArrows) {
    harvested();
    static constexpr const char* setUps[] = {"livingRoomSet", "kitchenSet",  "bedRoomSet", "bathroomSet",
                                             "youRoomSet",    "outdoorsSet", "gardenSet"};
    void (Rooms::*variants[])() = {&Rooms::kitchenSetRandEvents,         &Rooms::bathroomSetRandomEvents,
                                   &Rooms::youRoomSetRandomEvenets,      &Rooms::gardenSetRandomEvents,
                                   &Rooms::livingRoomSetOnlySceneChange, &Rooms::youRoomSetHelper};
    // A fixed seed makes the run repeatable, so a step number in a failure message leads back to
    // the same sequence.
    engine::Random::seed(28);
    for (int step = 0; step < 300; ++step) {
        // The integer range leaves out its upper bound: 0 to 3 are drawn here and 3 falls to the
        // default branch. Likewise range(0, 6) stays inside the six variants and range(1, 8) gives
        // rooms 1 to 7.
        switch (engine::Random::range(0, 4)) {
        case 0:
            rooms().onClickLeft();
            break;
        case 1:
            rooms().onClickRight();
            break;
        case 2:
            (rooms().*variants[engine::Random::range(0, 6)])();
            break;
        default:
            rooms().changeHouseLogic(engine::Random::range(1, 8), false);
            break;
        }
        // Waits of up to 0.3 s fall on both sides of the arrow pause, so steps also land in the
        // middle of an unfinished switch.
        game.advance(engine::Random::range(0.0f, 0.3f));
        // Counts the room set-ups still waiting. More than one would mean that an older switch was
        // not cancelled and would set up its room as well as the newer one.
        int pending = 0;
        for (const char* setUp : setUps)
            pending += rooms().isInvoking(setUp);
        ASSERT_LE(pending, 1) << "step " << step;
        // Either the arrows take presses or the timer that frees them is running. If neither held,
        // nothing would be left to end the pause.
        ASSERT_TRUE(rooms().clickTimeOutPassed || rooms().isInvoking(Rooms::arrowPauseTimer))
            << "step " << step;
    }
}

} // namespace
} // namespace paw::test
