/*
 * Tests the home's single touch tracker, which tells head, body and strokes apart by what the
 * finger is over. Tests press, move and lift in world points through the camera, with a frame
 * after each event, then read the clip asked for, the shake animators, the petting flags and the
 * action button. Petting can end by release, by the finger staying off the pet, or by a late check
 * when the release came too early. The second breed runs through the same steps on its own model.
 */
#include "tests/game/pet/touch/TouchFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

namespace paw::test {
namespace {

struct Tracker : TouchFixture {
    engine::Animator& headShake() { return *tracker().headAnimy; }
    engine::Animator& bodyShake() { return *tracker().bodyAnimy; }
    // Reached through the shared lerpingGlobal instance, so the tests can set the tutorial's step
    // directly instead of playing up to it.
    StartTutorial& tutorial() { return lerpingGlobal::Instance()->zaruScriptGet().startTutorialGet(); }
    // A collider of that tag lying over the pet's head, as the bath sponge or a poop does.
    void coverHead(const char* tag) {
        engine::GameObject& cover = world().createObject(tag);
        cover.setTag(tag);
        cover.transform().setPosition(kOnHead);
        cover.addComponent<engine::BoxCollider2D>().setSize({1, 1});
        game.frame();
    }
    std::string buttonLook() { return pet->actionButton->getComponent<engine::Image>()->overrideSprite(); }
    void untilIdle() {
        runUntil([this] { return pet->isInMainLoop(); }, 3);
    }
    // Accepts either clip, so a press that lands on the wrong zone still counts as a reaction and
    // fails the tests that expect none.
    bool reacted() { return playsOnce(pet->toucheadlength) || playsOnce(pet->touchpokelength); }
};

TEST_F(Tracker, AHeadTapShakesTheHeadAndEveryThirdShowsTheBulb) {
    engine::GameObject& bulb = *tracker().lightBulb;
    tapAt(kOnHead);
    EXPECT_TRUE(playsOnce(pet->toucheadlength));
    EXPECT_EQ(headShake().currentStateName(), "shake");
    EXPECT_EQ(bodyShake().currentStateName(), "idle");
    // The pet has to be back in its main loop before the next tap, or the clip still playing could
    // swallow it.
    untilIdle();
    tapAt(kOnHead);
    EXPECT_FALSE(bulb.activeSelf());
    untilIdle();
    tapAt(kOnHead);
    EXPECT_TRUE(bulb.activeSelf());
    // The third tap both shows the bulb and starts the count over.
    EXPECT_EQ(tracker().headTouchCount, 0);
}

TEST_F(Tracker, TheTutorialCountsHeadTapsWithoutABulb) {
    DogPlayLogic::tutorialRunning = true;
    for (int tap = 0; tap < 3; ++tap) {
        untilIdle();
        tapAt(kOnHead);
    }
    // Three taps bring the bulb outside the tutorial; here it stays away, while the count still
    // ends at 0.
    EXPECT_FALSE(tracker().lightBulb->activeSelf());
    EXPECT_EQ(tracker().headTouchCount, 0);
}

TEST_F(Tracker, ABodyPokeShakesHeadAndBody) {
    tapAt(kOnBody);
    EXPECT_TRUE(playsOnce(pet->touchpokelength));
    EXPECT_EQ(headShake().currentStateName(), "shake");
    EXPECT_EQ(bodyShake().currentStateName(), "shake");
}

struct NoReactionCase {
    const char* name;
    const char* cover; // a tagged collider over the head, or none
    engine::Vector2 at;
    bool canReact;
};

struct NoReactions : Tracker, ::testing::WithParamInterface<NoReactionCase> {};

TEST_P(NoReactions, LeaveThePetIdle) {
    const NoReactionCase& c = GetParam();
    if (c.cover) coverHead(c.cover);
    ReturnInfo::canReact = c.canReact;
    tapAt(c.at);
    EXPECT_FALSE(reacted());
    EXPECT_EQ(headShake().currentStateName(), "idle");
    EXPECT_EQ(tracker().headTouchCount, 0);
}

// A row changes one thing against a plain head tap that would react: a tagged collider on top, a
// point off the pet, or the flag that blocks reactions.
INSTANTIATE_TEST_SUITE_P(Presses, NoReactions,
                         ::testing::Values(NoReactionCase{"Sponge", "Sponge", kOnHead, true},
                                           NoReactionCase{"poop", "poop", kOnHead, true},
                                           NoReactionCase{"NoHit", nullptr, kOffThePet, true},
                                           NoReactionCase{"CannotReact", nullptr, kOnHead, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StrokeCase {
    const char* name;
    engine::Vector2 by;
    bool pets;
};

// With 45 pixels to the unit the camera maps whole units of height exactly.
struct Strokes : Tracker, ::testing::WithParamInterface<StrokeCase> {
    void SetUp() override {
        Tracker::SetUp();
        // The size is half the view's height, so 8 shows 16 units. It is set after the base SetUp
        // and before any stroke, as rounding to pixels could otherwise push a stroke of exactly 1
        // across the limit.
        engine::Camera::main()->setOrthographicSize(8);
    }
};

TEST_P(Strokes, PetOnlyBeyondTheSensitivity) {
    // Starts at a height of 1, a whole unit, so that the start point maps exactly as well.
    stroke({2.5f, 1}, GetParam().by);
    EXPECT_EQ(tracker().startedPetting, GetParam().pets);
    EXPECT_EQ(DogPlayLogic::startedPetingVid, GetParam().pets);
}

// The limit is strict: a stroke of 1 does not pet and one of 1.01 does, in each of the four
// directions.
INSTANTIATE_TEST_SUITE_P(
    Distances, Strokes,
    ::testing::Values(StrokeCase{"ExactlyOneRight", {1, 0}, false}, StrokeCase{"ExactlyOneUp", {0, 1}, false},
                      StrokeCase{"Right", {1.01f, 0}, true}, StrokeCase{"Left", {-1.01f, 0}, true},
                      StrokeCase{"Up", {0, 1.01f}, true}, StrokeCase{"Down", {0, -1.01f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tracker, PettingStartsTheFunAndMarksTheButtonBusy) {
    // The stroke leaves the finger down, so the checks below see petting in progress.
    stroke(kOnHead, {1.5f, 0});
    ASSERT_TRUE(tracker().startedPetting);
    EXPECT_TRUE(fun().emitting());
    EXPECT_EQ(buttonLook(), pet->BusyS);
}

TEST_F(Tracker, AStrokeOutsideTheMainLoopDoesNotPet) {
    tapAt(kOnBody);
    runUntil([this] { return !pet->isInMainLoop(); }, 1);
    stroke(kOnHead, {1.5f, 0});
    EXPECT_FALSE(tracker().startedPetting);
}

TEST_F(Tracker, TheTutorialPetsFromStepSixWithoutTheBusyButton) {
    DogPlayLogic::tutorialRunning = true;
    // Step 5 is the last that refuses petting, and the same stroke is accepted at step 6 below.
    tutorial().position = 5;
    stroke(kOnHead, {1.5f, 0});
    EXPECT_FALSE(tracker().startedPetting);
    // Finishes the refused stroke and waits for the main loop, so that the second attempt differs
    // only in the tutorial's step.
    lift(kOnHead);
    untilIdle();

    tutorial().position = 6;
    const std::string before = buttonLook();
    stroke(kOnHead, {1.5f, 0});
    EXPECT_TRUE(tracker().startedPetting);
    EXPECT_EQ(buttonLook(), before);
}

TEST_F(Tracker, TheFingerOffThePetForOverASecondEndsPetting) {
    stroke(kOnHead, {1.5f, 0});
    ASSERT_TRUE(tracker().startedPetting);
    runUntil([this] { return !pet->isInMainLoop(); }, 1);
    // No lift is sent. The finger stays down off the pet, so time alone has to end the petting.
    moveTo(kOffThePet);
    const double left = now();
    runUntil([this] { return !tracker().fingerIsDown; }, 2);
    EXPECT_GT(now() - left, bodyTouchGeneral::offThePetSeconds);
    // Together with the check above this brackets the end: later than the limit, but by less than
    // a tenth of a second.
    EXPECT_LT(now() - left, bodyTouchGeneral::offThePetSeconds + 0.1);
    EXPECT_FALSE(tracker().startedPetting);
    EXPECT_TRUE(pet->stopPettingNice);
}

TEST_F(Tracker, TheLateCheckEndsPettingAndGivesTheButtonBack) {
    stroke(kOnHead, {1.5f, 0});
    ASSERT_TRUE(pet->isInMainLoop()) << "the petting segment begins on the next frame";
    // Lifted a frame too early, before the segment runs, so the release cannot end the petting and
    // the flag stays set until the late check.
    lift({kOnHead.x + 1.5f, kOnHead.y});
    ASSERT_TRUE(tracker().startedPetting);
    EXPECT_FALSE(fun().emitting());
    game.advance(bodyTouchGeneral::bugFixDelay + 0.05);
    EXPECT_FALSE(tracker().startedPetting);
    EXPECT_TRUE(pet->stopPettingNice);
    EXPECT_EQ(buttonLook(), pet->NormalS);
}

struct SecondBreed : Tracker {
    // The fixture's SetUp passes breed() to readyAs, so this override alone makes the pet come up
    // as the second breed.
    std::string_view breed() const override { return breeds::shibaInu; }
};

TEST_F(SecondBreed, ItsOwnModelTakesTapsAndStrokes) {
    EXPECT_TRUE(rig().ShibaInu->activeSelf());
    EXPECT_FALSE(rig().BorderCollie->activeSelf());
    EXPECT_EQ(&rig().headColiderGet()->gameObject(), &rig().ShibaInu->child(1));
    // The tracker's animators must point at this breed's own pair, since the taps below trigger
    // whatever headAnimy and bodyAnimy refer to.
    EXPECT_EQ(tracker().headAnimy.get(), tracker().headAnimyShibaInu.get());
    EXPECT_EQ(tracker().bodyAnimy.get(), tracker().bodyAnimyShibaInu.get());

    tapAt(kOnHead);
    EXPECT_TRUE(playsOnce(pet->toucheadlength));
    EXPECT_EQ(headShake().currentStateName(), "shake");
    untilIdle();
    tapAt(kOnBody);
    EXPECT_TRUE(playsOnce(pet->touchpokelength));
    EXPECT_EQ(bodyShake().currentStateName(), "shake");
    // Checked right after a body poke, which shakes head and body alike, so a trigger sent to the
    // first breed's head would still show.
    EXPECT_NE(tracker().headAnimyBorderCollie->currentStateName(), "shake");
    untilIdle();
    stroke(kOnHead, {1.5f, 0});
    EXPECT_TRUE(tracker().startedPetting);
}

} // namespace
} // namespace paw::test
