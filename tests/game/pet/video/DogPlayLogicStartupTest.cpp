/*
 * Loads the home with different saved states and follows what the pet does first: idle, the day's
 * welcome, an accident, or the tutorial's intro and gift box. StartUp covers a player whose
 * tutorial is done, WelcomeEnd adds the tutorial hand after a welcome, and NewPet covers a fresh
 * tutorial. Saved values and the fixture's welcome and tutorial settings go in before the home is
 * loaded when start-up depends on them. Most delays are measured from the moment the home scene
 * was loaded, not from the start of the test.
 */
#include "tests/game/pet/video/PetFixture.hpp"
#include "tests/support/CapturedLog.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/newpet/newPetOnClickBox.hpp"

namespace paw::test {
namespace {

// The first breed's welcome lasts 133 video frames: 133 * 0.0417084 = 5.547217.
constexpr double kWelcomeSeconds = 5.547217;

struct StartUp : PetFixture {
    void TearDown() override {
        PetFixture::TearDown();
        // The flag is static and outlives the scene, so without this reset a NewPet test would
        // leave it set for the next test.
        DogPlayLogic::tutorialRunning = false;
    }
    // A player whose tutorial is done, with or without the day's welcome.
    void returning(int welcome, std::string_view breed = "bordercolli") {
        // The setting must be in place before goHome, which loads the home with it.
        game.welcomeAtHome = welcome;
        goHome(breed);
    }
    double homeStart() { return lastLoadOf(sceneNames::MainActivity); }
    void untilReady() {
        runUntil([this] { return pet->videoPlayerPrepared; }, 3);
    }
    bool switcherClickable() { return rooms().isClickableSwitcher(); }
    bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(StartUp, WithTheTutorialDoneTheFirstFrameOnlyLoadsTheVideoAndWithoutWelcomeThePetIdles) {
    returning(0);
    EXPECT_FALSE(pet->newPetIntro);
    EXPECT_TRUE(pet->videoPlayer() != nullptr);
    // runUntil hands back the time at which the condition came true, so it can be compared with
    // the load time directly.
    const double ready = runUntil([this] { return pet->videoPlayerPrepared; }, 3);
    EXPECT_GE(ready - homeStart(), DogPlayLogic::loadVideoDelay - kSlack);
    EXPECT_FALSE(DogPlayLogic::tutorialRunning);
    EXPECT_TRUE(pet->toMainLoop);
    // The default of 1 is the opposite of what is expected, so a key that was never written fails
    // here too.
    EXPECT_EQ(game.preferences().getInt(keys::welcome, 1), 0);
    EXPECT_TRUE(switcherClickable());
    EXPECT_TRUE(shown(pet->switcherTable));
    game.advance(0.2);
    EXPECT_TRUE(pet->isInMainLoop());
    EXPECT_FALSE(pet->isInWelcome());
}

TEST_F(StartUp, TheDaysWelcomePlaysOnceThenTheAccidentWaitsItsLength) {
    // The accident is saved before the home loads, since poopyGameHave is expected to hold it once
    // the pet is up.
    game.saveFile().saveInt(DogPlayLogic::poopGameKey, 1);
    // Capturing starts before the load so that a message about the shadow's missing state cannot
    // slip by during start-up.
    CapturedLog log;
    returning(1);
    untilReady();
    // The video gets ready a little after its load at 0.25 s.
    const double ready = homeStart() + DogPlayLogic::loadVideoDelay;
    EXPECT_EQ(game.preferences().getInt(keys::welcome, 1), 0);
    EXPECT_FALSE(switcherClickable());
    game.advance(0.2);
    EXPECT_TRUE(pet->isInWelcome());
    EXPECT_FALSE(pet->isInMainLoop());
    EXPECT_EQ(pet->DogShadow->currentStateName(), "welcome") << "the shadow takes the welcome's pose";
    EXPECT_FALSE(log.contains("'welcome' on 'DogShadow'")) << log.text();
    EXPECT_EQ(pet->poopyGameHave, 1);
    // Until the welcome's frames have run, no accident game shows.
    runUntil([&] { return now() - ready > kWelcomeSeconds - 0.1 || pet->isPooLooGameRunning(); }, 7);
    EXPECT_FALSE(pet->isPooLooGameRunning()) << now() - ready;
    runUntil([&] { return pet->isPooLooGameRunning(); }, 7);
    // The window is 5.547217 s, less a little slack, to about 6.05 s. Because ready is the moment
    // of the load and not of the finished preparation, the upper side needs the larger margin.
    EXPECT_GT(now() - ready, kWelcomeSeconds - kSlack);
    EXPECT_LT(now() - ready, kWelcomeSeconds + 0.5);
    EXPECT_FALSE(switcherClickable());
}

struct WelcomeEnd : StartUp {
    // Whether, a second after the day's welcome at this level, the hand points at the ribbon.
    bool handOnTheRibbon(int level) {
        returning(1);
        // The xp is stored after the load but before the video is ready, so it counts by the time
        // the welcome ends.
        game.saveFile().saveInt(keys::forBreed(keys::currentxp, "bordercolli"),
                                ReturnInfo::Instance()->getlvlset(level));
        untilReady();
        const double ready = homeStart() + DogPlayLogic::loadVideoDelay;
        runUntil([&] { return now() - ready > kWelcomeSeconds + 1; }, kWelcomeSeconds + 2);
        const tutorialLogic& hand = *pet->tutorialLogicS;
        // EXPECT is used because ASSERT needs a function returning void. The ribbon is tested
        // again below, so two empty references cannot compare equal and pass as a hit.
        EXPECT_TRUE(hand.ribbonInfo);
        return hand.gameObject().activeSelf() && hand.ribbonInfo &&
               hand.castedObject.get() == hand.ribbonInfo.get();
    }
};

TEST_F(WelcomeEnd, AtLevelOneTheHandPointsAtTheRibbon) {
    EXPECT_TRUE(handOnTheRibbon(1));
}

TEST_F(WelcomeEnd, FromLevelTwoTheHandStaysAway) {
    EXPECT_FALSE(handOnTheRibbon(2));
}

TEST_F(StartUp, AnotherBreedThanksForItsAdoptionOnItsFirstWelcome) {
    // A breed other than the first plays the first one's video where its own is missing.
    returning(1, "poodle");
    untilReady();
    // The key carries the breed's name, so each adoption is thanked separately; the second check
    // shows that the borrowed video does not make the pet count as the first breed.
    EXPECT_EQ(game.saveFile().loadInt(std::string(DogPlayLogic::adoptThankKey) + "poodle"), 1);
    EXPECT_EQ(game.saveFile().loadInt(std::string(DogPlayLogic::adoptThankKey) + "bordercolli"), 0);
}

TEST_F(StartUp, TheFirstBreedNeverThanksOutsideTheTutorial) {
    returning(1);
    untilReady();
    EXPECT_EQ(game.saveFile().loadInt(std::string(DogPlayLogic::adoptThankKey) + "bordercolli"), 0);
}

// ---- accidents ----

TEST_F(StartUp, AnAccidentInTheLivingRoomDrawsTheLooGameOnceInFourElseThePoops) {
    returning(0);
    untilReady();
    bool sawLoo = false, sawPoop = false;
    // Seeds are tried until both outcomes have been seen, with 39 as the limit.
    for (std::uint64_t seed = 1; seed < 40 && !(sawLoo && sawPoop); ++seed) {
        // The test draws first and then seeds again, so the pet's own draw gives the same number.
        // This holds as long as startAfterIntroPetPooOrDiscipline takes no other random number
        // before it. A draw of 1 means the loo game, and the other draws mean the poops.
        engine::Random::seed(seed);
        const int draw = engine::Random::range(1, 5);
        engine::Random::seed(seed);
        // Both games are hidden and the accident is set again in each pass, otherwise a result
        // from the previous seed would still be showing.
        pet->poopGameObject->setActive(false);
        pet->looGame_NOFF->setActive(false);
        pet->poopyGameHave = 1;
        pet->startAfterIntroPetPooOrDiscipline();
        EXPECT_EQ(pet->looGame_NOFF->activeSelf(), draw == 1) << seed;
        EXPECT_EQ(pet->poopGameObject->activeSelf(), draw != 1) << seed;
        EXPECT_FALSE(switcherClickable());
        (draw == 1 ? sawLoo : sawPoop) = true;
    }
    EXPECT_TRUE(sawLoo && sawPoop);
    pet->onEndPooGame();
    // Ending the game must write the 0: with a default of 1, an absent key would not pass.
    EXPECT_EQ(game.saveFile().loadInt(DogPlayLogic::poopGameKey, 1), 0);
    EXPECT_TRUE(switcherClickable());
}

TEST_F(StartUp, OutsideTheLivingRoomOrWithTheRatePromptDueTheAccidentWaits) {
    returning(0);
    untilReady();
    struct Case {
        int room;
        bool rate;
    };
    // Each row breaks one condition: room 2 without the prompt, then the living room, 1, with it.
    for (Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.room);
        rooms().position = c.room;
        pet->plsRateUs = c.rate;
        // Locked first, so that finding it clickable afterwards proves the call released it. The
        // accident itself stays pending with poopyGameHave at 1.
        rooms().setClickableSwitcher(false);
        pet->poopyGameHave = 1;
        pet->startAfterIntroPetPooOrDiscipline();
        EXPECT_FALSE(pet->isPooLooGameRunning());
        EXPECT_TRUE(switcherClickable());
        EXPECT_EQ(pet->poopyGameHave, 1);
    }
}

// ---- the fresh tutorial's intro and gift box ----

struct NewPet : StartUp {
    // Both settings override the fixture's after its own SetUp and before a test calls goHome,
    // which is when they take effect.
    void SetUp() override {
        StartUp::SetUp();
        game.tutDoneAtHome = 0;
        game.welcomeAtHome = 1;
    }
    // Gives null while no gift box exists, so a test can ask for the box before it has arrived.
    newPetOnClickBox* box() {
        return pet->newPetGiftBox ? pet->newPetGiftBox->getComponent<newPetOnClickBox>() : nullptr;
    }
    // The intro's own end is switched off, so only the fallback brings the box.
    void withoutIntroEnd() {
        ASSERT_TRUE(pet->newPetIntro);
        pet->newPetIntro->transform().getChild(0)->gameObject().getComponent<engine::Animator>()->setEnabled(
            false);
    }
    static engine::InputEvent pointer(engine::InputEvent::Kind kind, engine::Vector2 at) {
        engine::InputEvent e{kind, 0, at, {}, true};
        return e;
    }
    // The screen point is worked out anew for each tap, because the box falls and later slides to
    // its open position. Press and release are pushed in separate frames at the same point, so
    // that the world handles them one after the other.
    void tapBox() {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 at = camera->worldToScreenPoint(pet->newPetGiftBox->transform().position());
        world().input().push(pointer(engine::InputEvent::Kind::PointerDown, at.xy()));
        game.frame();
        world().input().push(pointer(engine::InputEvent::Kind::PointerUp, at.xy()));
        game.frame();
    }
};

// Follows the slow path: the intro music, the fallback that brings the box, its fall, the taps
// that open it, its slide into place and at last the pet's video. Each wait stops just before or
// just after the moment it checks, so an event that comes early fails as well as one that comes
// late.
TEST_F(NewPet, AFreshTutorialShowsTheIntroThenTheGiftBoxAndThePetComesOnWhenItOpens) {
    goHome("bordercolli");
    withoutIntroEnd();
    const double start = homeStart();
    EXPECT_TRUE(DogPlayLogic::tutorialRunning);
    EXPECT_TRUE(pet->newPetIntro->activeSelf());
    runUntil([&] { return now() - start > 1; }, 2);
    // Ready, but the pet waits for its box.
    EXPECT_FALSE(pet->videoPlayerPrepared);
    EXPECT_EQ(game.saveFile().loadInt(DogPlayLogic::tutorialTimesStartedKey), 1);
    runUntil([&] { return now() - start > DogPlayLogic::introMusicDelay + 0.1; }, 9);
    EXPECT_EQ(game.timesPlayed("carintro"), 1);
    EXPECT_FALSE(pet->videoSurface->gameObject().activeSelf());
    // Just before the fallback there must be no box yet, and 0.2 s later there must be one.
    runUntil([&] { return now() - start > DogPlayLogic::giftBoxFallback - 0.1; }, 20);
    EXPECT_FALSE(pet->newPetGiftBox);
    runUntil([&] { return now() - start > DogPlayLogic::giftBoxFallback + 0.1; }, 1);
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(pet->NewPetTrans_NOFF->activeSelf());
    // It falls onto the floor before the player taps it.
    game.advance(3);
    ASSERT_NE(box(), nullptr);
    // The loop makes exactly the number of taps the box asks for; onceDo and the kinematic body
    // show that the last one opened it.
    for (int tap = 1; tap <= box()->clickTimesToOpen; ++tap)
        tapBox();
    EXPECT_TRUE(box()->onceDo);
    EXPECT_TRUE(box()->rigidy->isKinematic());
    // Taken after the frames of the last tap, so it is slightly later than the opening itself; the
    // 0.05 s margins below cover that.
    const double opened = now();
    runUntil([&] { return now() - opened > newPetOnClickBox::openLerpTime + 0.05; }, 1);
    const engine::Vector3 place = pet->newPetGiftBox->transform().localPosition();
    EXPECT_NEAR(place.x, newPetOnClickBox::openPosition.x, 1e-3);
    EXPECT_NEAR(place.y, newPetOnClickBox::openPosition.y, 1e-3);
    runUntil(
        [&] {
            return now() - opened > newPetOnClickBox::openLerpTime + DogPlayLogic::giftBoxOpenDelay - 0.05;
        },
        2);
    EXPECT_FALSE(pet->videoPlayerPrepared);
    // The pet must come within 0.2 s of a check made 0.05 s before the end of slide plus open
    // delay, which puts it about 0.15 s late at most.
    runUntil([&] { return pet->videoPlayerPrepared; }, 0.2);
    EXPECT_EQ(game.timesPlayed("ftimebravo"), 1);
    // Later taps still shake, count and sound, but open nothing more.
    const int shakes = game.timesPlayed("boxyshake");
    tapBox();
    EXPECT_EQ(box()->clickTimesCount, box()->clickTimesToOpen + 1);
    EXPECT_EQ(game.timesPlayed("boxyshake"), shakes + 1);
    game.advance(2);
    EXPECT_EQ(game.timesPlayed("ftimebravo"), 1);
}

// The tutorial starts each need so that the care it teaches lifts it to 47; fun starts at 30.
TEST_F(NewPet, TheTutorialsStartSetsTheNeedsPanelToItsStartingValues) {
    goHome("bordercolli");
    // The counter reaching 1 marks that the tutorial's start has run; before that the bars may
    // still hold other values.
    runUntil([&] { return game.saveFile().loadInt(DogPlayLogic::tutorialTimesStartedKey) == 1; }, 2);
    // Reads the first of an item's stats, so the expected values follow the item table. If item 40
    // gave 5, drinks would have to start at 47 - 3 * 5 = 32.
    const auto gain = [](int item) { return ReturnInfo::Instance()->getItemsStats(item)[0]; };
    const statsLogic& panel = *world().findObjectOfType<statsLogic>();
    const struct {
        const char* need;
        const engine::Ref<engine::Slider>& bar;
        int value;
    } cases[] = {
        {"food", panel.food_S, 47 - gain(100) - gain(81) - gain(61)},
        {"drinks", panel.drinks_S, 47 - 3 * gain(40)},
        {"health", panel.health_S, 47 - 3 * gain(180)},
        {"hygiene", panel.hygiene_S, 47 - 3 * gain(160)},
        {"fun", panel.fun_S, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bar->value(), static_cast<float>(c.value)) << c.need;
}

TEST_F(NewPet, TheIntrosOwnEndBringsTheBoxBeforeTheFallback) {
    goHome("bordercolli");
    const double start = homeStart();
    runUntil([this] { return pet->newPetGiftBox.get() != nullptr; }, 20);
    // The margin of a full second tells the intro's own end apart from the fallback, which also
    // brings a box.
    EXPECT_LT(now() - start, DogPlayLogic::giftBoxFallback - 1);
    // The fallback finds the box there and makes no second one.
    engine::GameObject* first = pet->newPetGiftBox.get();
    runUntil([&] { return now() - start > DogPlayLogic::giftBoxFallback + 0.5; }, 20);
    // Comparing the object's address catches a replaced box, which a check for mere presence would
    // miss.
    EXPECT_EQ(pet->newPetGiftBox.get(), first);
}

TEST_F(NewPet, ASavedStepPastTheFirstPartSkipsTheIntroAndStartsThePetAtOnce) {
    // One past the last step of the first part is the lowest step that skips the intro, so this
    // tests the boundary itself.
    game.saveFile().saveInt(StartTutorial::checkpointKey, DogPlayLogic::lastFirstPartStep + 1);
    goHome("bordercolli");
    EXPECT_FALSE(pet->newPetIntro);
    untilReady();
    EXPECT_TRUE(DogPlayLogic::tutorialRunning);
    EXPECT_FALSE(switcherClickable());
}

} // namespace
} // namespace paw::test
