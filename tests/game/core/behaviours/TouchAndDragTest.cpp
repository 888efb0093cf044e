/*
 * Drives touch and drag behaviours with simulated pointer input and checks where objects end up,
 * what is counted and what is saved. The pointer tests place objects at known positions, press,
 * move and release, and compare with positions worked out from the finger and the offsets. Picking
 * up depends on a matching tag, an enabled collider and, for the sprinkler, a global mode flag.
 * The remaining tests cover followers, movers, the level map and delayed touch gates, which are
 * driven by frames and direct calls.
 */
#include "tests/game/core/behaviours/BehaviourFixture.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "game/pet/MoveObjectOnTouch.hpp"
#include "game/vehicle/SwipeDetector.hpp"
#include "game/core/behaviours/input/countClickScript.hpp"
#include "game/core/behaviours/input/moveDrag.hpp"
#include "game/core/behaviours/input/moveDragWithInitialStart.hpp"
#include "game/core/behaviours/input/moveObjectOnTouchGlobal.hpp"
#include "game/core/behaviours/input/onTouchCollider.hpp"
#include "game/core/behaviours/input/scriptMoveBackScroll.hpp"
#include "game/core/behaviours/objects/motion/Movement.hpp"
#include "game/core/behaviours/objects/delays/delayEnableRayCastT.hpp"
#include "game/core/behaviours/objects/switches/enableDisableTouchDoggo.hpp"
#include "game/core/behaviours/objects/motion/followObjectUpdate.hpp"
#include "game/core/behaviours/objects/motion/moveOnStart.hpp"
#include "game/core/behaviours/objects/motion/rotateCorrectWhiteWall.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/layout/camera/FollowScript.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::test {
namespace {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;

struct TouchAndDrag : BehaviourFixture {
    // An object the pointer can press: a collider of its own, with a tag.
    engine::GameObject& pressable(std::string name, Vector3 at, std::string tag = "Untagged",
                                  engine::Transform* parent = nullptr) {
        engine::GameObject& o = object(std::move(name), at, parent);
        o.setTag(std::move(tag));
        o.addComponent<engine::BoxCollider2D>();
        return o;
    }
    // Presses and releases at the same point, so an object is picked up and let go without being
    // moved.
    void tapAt(Vector2 at) {
        press(at);
        release(at);
    }
};

TEST_F(TouchAndDrag, ASwipeUpByMoreThanATenthOfTheScreenHeightJumps) {
    // Set before the component is staged, because its swipe distance comes from the screen height:
    // 1080 / 10 = 108.
    engine::Screen::setSize(1920, 1080);
    SwipeDetector* swipe = nullptr;
    stage([&](engine::World&) { swipe = &object("Swipe").addComponent<SwipeDetector>(); });
    ASSERT_EQ(swipe->thiFaGo, 108);
    // Offsets from the point of touch, in pixels. The upward distance must be more than 108, while
    // a drift to the left may be at most 108; a drift to the right has no such limit.
    const struct {
        float dx, dy;
        bool jumps;
    } cases[] = {
        {0, 108, false},    // exactly the swipe distance
        {0, 109, true},     // one pixel more
        {-109, 200, false}, // up, but left by more than the distance
        {-108, 200, true},  // left by the distance itself
        {500, 109, true},   // right by any amount
        {0, -300, false},   // down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // The flag is static and survives from one case to the next, so a jump in one row would
        // otherwise show up in the following one.
        Player_Wheel_Motor_V2::jumpBool = false;
        const Vector2 down{900, 300};
        pointer(InputEvent::Kind::PointerDown, down);
        pointer(InputEvent::Kind::PointerMove, down + Vector2{c.dx, c.dy});
        // Checked before the release, since the jump is decided while the finger is still moving.
        EXPECT_EQ(Player_Wheel_Motor_V2::jumpBool, c.jumps);
        pointer(InputEvent::Kind::PointerUp, down + Vector2{c.dx, c.dy});
        EXPECT_EQ(swipe->downY, 0) << "the release starts afresh";
    }
}

// The second finger's own start has to be used. It goes down at y = 200, so 308 is a move of
// exactly 108 and 309 is the first to jump. Measured from the first finger at 600, both would be
// moves downwards.
TEST_F(TouchAndDrag, ASecondFingerCanSwipeToo) {
    engine::Screen::setSize(1920, 1080);
    SwipeDetector* swipe = nullptr;
    stage([&](engine::World&) { swipe = &object("Swipe").addComponent<SwipeDetector>(); });
    pointer(InputEvent::Kind::PointerDown, {900, 600}, 0);
    pointer(InputEvent::Kind::PointerDown, {1200, 200}, 1);
    EXPECT_EQ(swipe->downY, 200);
    pointer(InputEvent::Kind::PointerMove, {1200, 308}, 1);
    EXPECT_FALSE(Player_Wheel_Motor_V2::jumpBool);
    pointer(InputEvent::Kind::PointerMove, {1200, 309}, 1);
    EXPECT_TRUE(Player_Wheel_Motor_V2::jumpBool);

    // Clears both stored heights directly, without a finger being lifted.
    swipe->timerForSwiper();
    EXPECT_EQ(swipe->downY, 0);
    EXPECT_EQ(swipe->movedY, 0);
}

struct SprinklerDrag : TouchAndDrag {
    static constexpr const char* sprinklerTag = "sprinkler";
    MoveObjectOnTouch* sprinkler = nullptr;

    // The base set-up runs first, since stage works on the fixture it prepares. The object's tag
    // and tagObject agree here, so a press is refused only when a test changes the mode or the
    // tag.
    void SetUp() override {
        TouchAndDrag::SetUp();
        stage([&](engine::World&) {
            engine::GameObject& o = pressable("Sprinkler", {1, 1, -2}, sprinklerTag);
            sprinkler = &o.addComponent<MoveObjectOnTouch>();
            sprinkler->sprinkler = MoveObjectOnTouch::sprinklerSelect::Extra2;
            sprinkler->tagObject = sprinklerTag;
            sprinkler->moveThisTrans = &o.transform();
            sprinkler->boxColider = o.getComponent<engine::BoxCollider2D>();
        });
    }
    // Belongs to the Extra2 choice made in SetUp; with another choice there, this number has to be
    // checked as well.
    std::string savedKey() const { return keys::numbered(keys::sprinkler, 601); }
    void dragTo(Vector2 from, Vector2 to) {
        press(from);
        move(to);
        release(to);
    }
};

TEST_F(SprinklerDrag, InSprinklerModeTheSprinklerFollowsTheFingerAndIsSavedWhereItIsLetGo) {
    // A press is accepted only while this global flag is on.
    GardenLogic::moveSprinkler = true;
    press({1, 1});
    EXPECT_TRUE(sprinkler->moveObject);
    move({3, 2});
    // Only x and y follow the finger. The object keeps z = -2, or it would change its place in
    // depth while being dragged.
    expectNear(sprinkler->transform().position(), {3, 2, -2}, "under the finger, at its own depth");
    release({3, 2});
    EXPECT_FALSE(sprinkler->moveObject);
    const std::vector<float> saved = game.saveFile().loadFloatArray(savedKey());
    // Guards the indexing below. The third number is the active mark and not the depth, which is
    // why 1 is expected although the object lies at z = -2.
    ASSERT_EQ(saved.size(), 3u);
    expectNear({saved[0], saved[1], saved[2]}, {3, 2, 1}, "x, y, active");
    move({5, 5});
    expectNear(sprinkler->transform().position(), {3, 2, -2}, "let go");
}

// Both cases use the same staged sprinkler. The second relies on the first having left position,
// count and save file untouched, so the checks also cover the pair together.
TEST_F(SprinklerDrag, AReleaseAfterARefusedPressSavesNothing) {
    const struct {
        const char* why;
        bool sprinklerMode;
        std::string tagObject;
    } cases[] = {{"outside the sprinkler mode", false, sprinklerTag}, {"another tag", true, "flower"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GardenLogic::moveSprinkler = c.sprinklerMode;
        // Changes what the behaviour looks for, not the tag of the object itself, so "flower" no
        // longer matches.
        sprinkler->tagObject = c.tagObject;
        dragTo({1, 1}, {3, 2});
        expectNear(sprinkler->transform().position(), {1, 1, -2}, "not dragged");
        EXPECT_FALSE(game.saveFile().exists(savedKey())) << "an unplaced sprinkler is not marked active";
        EXPECT_EQ(sprinkler->countClick, 0) << "a refused press is not counted";
    }
}

// Every third accepted press switches the collider off for 2 s; the same for both pick-ups.
TEST_F(TouchAndDrag, EveryThirdAcceptedPressPausesTheCollider) {
    GardenLogic::moveSprinkler = true;
    using Attach = std::function<PickAndDrag&(engine::GameObject&)>;
    // The factories return the common base by reference, so one body can test both types. The
    // return type has to be written out: without it a lambda returns by value, and the test would
    // not get the component on the object.
    const struct {
        const char* kind;
        Attach attach;
    } kinds[] = {{"sprinkler",
                  [](engine::GameObject& o) -> PickAndDrag& { return o.addComponent<MoveObjectOnTouch>(); }},
                 {"pick and drag", [](engine::GameObject& o) -> PickAndDrag& {
                      return o.addComponent<moveObjectOnTouchGlobal>();
                  }}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        PickAndDrag* drag = nullptr;
        stage([&](engine::World&) {
            engine::GameObject& o = pressable("Item", {0, 0, 0}, "item");
            drag = &k.attach(o);
            drag->tagObject = "item";
            drag->moveThisTrans = &o.transform();
            drag->boxColider = o.getComponent<engine::BoxCollider2D>();
        });
        tapAt({0, 0});
        tapAt({0, 0});
        EXPECT_EQ(drag->countClick, 2);
        EXPECT_TRUE(drag->boxColider->enabled());
        // The third press does both things at once: it sets the count back to 0 and disables the
        // collider.
        tapAt({0, 0});
        EXPECT_EQ(drag->countClick, 0) << "the count starts again";
        EXPECT_FALSE(drag->boxColider->enabled());

        // This wait and the one after the ignored press make up the 2 s of the pause, so the press
        // falls in the middle of it.
        game.advance(1);
        press({0, 0});
        EXPECT_FALSE(drag->moveObject) << "a tap in the pause does not reach it";
        release({0, 0});
        game.advance(1);
        EXPECT_TRUE(drag->boxColider->enabled()) << "back after 2 s";
        press({0, 0});
        EXPECT_TRUE(drag->moveObject);
        // A count of 1 also shows that the press during the pause was not counted.
        EXPECT_EQ(drag->countClick, 1);
        release({0, 0});
    }
}

TEST_F(TouchAndDrag, APickUpRunsItsActionAndItsReleaseSavesNothing) {
    moveObjectOnTouchGlobal* item = nullptr;
    stage([&](engine::World&) {
        engine::GameObject& o = pressable("Item", {0, 0, 4}, "mischief");
        item = &o.addComponent<moveObjectOnTouchGlobal>();
        item->tagObject = "mischief";
        item->moveThisTrans = &o.transform();
        item->boxColider = o.getComponent<engine::BoxCollider2D>();
    });
    // No action is set yet, so this shows that an empty one is tolerated and the press is still
    // accepted.
    tapAt({0, 0});
    EXPECT_EQ(item->countClick, 1) << "without an action the pick-up still counts";

    int pickups = 0;
    item->setOnPickupDo([&] { ++pickups; });
    press({0, 0});
    EXPECT_EQ(pickups, 1);
    move({-2, 3});
    release({-2, 3});
    expectNear(item->transform().position(), {-2, 3, 4}, "dropped where let go");
    EXPECT_FALSE(item->moveObject);
    // Looks at every saved key, since a sprinkler key could carry any number. rfind with position
    // 0 gives 0 exactly when the key begins with the prefix.
    for (const std::string& key : game.saveFile().keys())
        EXPECT_NE(key.rfind(keys::sprinkler, 0), 0u) << key;

    item->tagObject = "other";
    // Pressed at the place where the item was dropped, so only the changed tag can be the reason
    // for the refusal.
    tapAt({-2, 3});
    EXPECT_EQ(pickups, 1) << "no action for a refused press";
}

// Compares two ways of holding an object. The card takes a fixed offset from its sprite size
// wherever it is grabbed; the other keeps the distance between the finger and its own position at
// the press.
TEST_F(TouchAndDrag, PlainDragsKeepTheirOffsetsUnderTheFinger) {
    moveDrag* card = nullptr;
    moveDragWithInitialStart* grabbed = nullptr;
    stage([&](engine::World&) {
        engine::GameObject& c = object("Card", {-4, 0, 0});
        c.addComponent<engine::SpriteRenderer>().setSize({2, 1});
        card = &c.addComponent<moveDrag>();
        engine::GameObject& g = object("Grabbed", {4, 1, 0});
        g.addComponent<engine::SpriteRenderer>().setSize({2, 2});
        grabbed = &g.addComponent<moveDragWithInitialStart>();
    });
    // Half the sprite's width of 2, and minus half its height of 1.
    EXPECT_EQ(card->OffsetX, 1);
    EXPECT_EQ(card->OffsetY, -0.5f);

    press({-4.2f, 0.1f});
    EXPECT_TRUE(card->isBeingHeld);
    move({3, 2});
    // The finger at 3, 2 minus the offset 1, -0.5 gives 2, 2.5. The press was a little off the
    // card's centre, and that makes no difference.
    expectNear(card->transform().localPosition(), {2, 2.5f, 0}, "half its width left, half its height up");
    release({3, 2});
    move({-3, -3});
    expectNear(card->transform().localPosition(), {2, 2.5f, 0}, "let go");

    press({4.5f, 0.5f});
    // The finger at 4.5, 0.5 minus the object at 4, 1. After the move to -1, -2 the same
    // difference is taken off, which gives -1.5, -1.5.
    EXPECT_NEAR(grabbed->startPosX, 0.5f, 1e-3f);
    EXPECT_NEAR(grabbed->startPosY, -0.5f, 1e-3f);
    move({-1, -2});
    expectNear(grabbed->transform().localPosition(), {-1.5f, -1.5f, 0},
               "the grab point stays under the finger");
    release({-1, -2});
    EXPECT_FALSE(grabbed->isBeingHeld);
}

// Stages several independent behaviours together and lets one second pass for all of them. The
// objects start at different depths, so it shows whether a behaviour keeps its own z or replaces
// it.
TEST_F(TouchAndDrag, FollowersAndMoversPlaceTheirObjects) {
    engine::GameObject* leader = nullptr;
    followObjectUpdate* storm = nullptr;
    followObjectUpdate* idle = nullptr;
    rotateCorrectWhiteWall* wall = nullptr;
    Movement* drifter = nullptr;
    moveOnStart* placed = nullptr;
    scriptMoveBackScroll* scrollFar = nullptr;
    scriptMoveBackScroll* scrollNear = nullptr;
    stage([&](engine::World& w) {
        leader = &object("Leader", {5, 5, 0});
        storm = &object("Storm", {0, 0, 7}).addComponent<followObjectUpdate>();
        idle = &object("Idle", {1, 1, 1}).addComponent<followObjectUpdate>();
        wall = &object("Wall", {0, 0, 3}).addComponent<rotateCorrectWhiteWall>();
        wall->Null1getRotate = &leader->transform();
        wall->OffsetX = 1;
        wall->OffsetY = 2;
        drifter = &object("Drifter").addComponent<Movement>();
        drifter->movementVector = {2, -1, 0};
        placed = &object("Placed", {9, 9, 9}).addComponent<moveOnStart>();
        placed->X = 1;
        placed->Y = 2;
        placed->Z = 3;
        // The pairs hold addresses of the outer pointers, so each created component can be stored
        // there. One panel starts at x = 200 and one at 100, to cover both the case that is pulled
        // back and the case that is left.
        for (auto [scroll, x] : {std::pair{&scrollFar, 200.0f}, std::pair{&scrollNear, 100.0f}}) {
            engine::GameObject& panel = w.createUIObject("ScrollPanel");
            panel.rectTransform()->setLocalPosition({x, 7, 0});
            *scroll = &object("Scroll").addComponent<scriptMoveBackScroll>();
            (*scroll)->recty = panel.rectTransform();
        }
    });
    // The two numbers are a height added to the followed object's y and a fixed z: with the leader
    // at 5, 5 the storm goes to 5, 7, -18.
    storm->setFollowObject(leader, 2, -18);
    // Read after staging, so that any movement before this point does not count towards the second
    // that is measured.
    const Vector3 drifterStart = drifter->transform().position();
    game.advance(1);
    expectNear(storm->transform().position(), {5, 7, -18}, "above the followed object, at its depth");
    expectNear(idle->transform().position(), {1, 1, 1}, "nothing to follow");
    // Here the offsets are subtracted: 5 - 1 and 5 - 2.
    expectNear(wall->transform().position(), {4, 3, 3}, "at its offset, own depth");
    expectNear(drifter->transform().position(), drifterStart + Vector3{2, -1, 0}, "a second of movement");
    expectNear(placed->transform().localPosition(), {1, 2, 3}, "placed at start");

    // The leader's z changes as well, to show that the storm stays at -18. The wall's
    // currentPosition holds the leader's plain position, without the offsets.
    leader->transform().setPosition({-1, 0, 4});
    game.frame();
    expectNear(storm->transform().position(), {-1, 2, -18}, "follows after each frame");
    expectNear(wall->currentPosition, {-1, 0, 4}, "the followed position");

    scrollFar->moveBack();
    scrollNear->moveBack();
    // One call takes 25 off the x of 200 and leaves y alone.
    expectNear(scrollFar->recty->localPosition(), {175, 7, 0}, "pulled back");
    expectNear(scrollNear->recty->localPosition(), {100, 7, 0}, "left");
}

TEST_F(TouchAndDrag, TheLevelMapShowsTheSectionOfTheViewsLowerEdge) {
    // The camera's view reaches 5 below its height.
    const struct {
        float cameraY;
        // With the limit at -5 and the view reaching 5 down, a camera at 0 has its edge at -5 and
        // shows section 1; at 0.5 the edge is at -4.5 and shows section 2. The rows alternate, so
        // each one after the first requires a switch.
        int section;
    } cases[] = {{0, 1}, {0.5f, 2}, {-1, 1}, {2, 2}};
    FollowScript* map = nullptr;
    stage([&](engine::World&) {
        map = &object("LevelMap").addComponent<FollowScript>();
        map->position1change = -5;
        map->levels100 = &object("Levels100");
        map->levels200 = &object("Levels200");
        map->levels200->setActive(false);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cameraY);
        camera().transform().setPosition({0, c.cameraY, -10});
        game.frame();
        game.frame();
        EXPECT_EQ(map->positionScrollReached, c.section);
        EXPECT_EQ(map->levels100->activeSelf(), c.section == 1);
        EXPECT_EQ(map->levels200->activeSelf(), c.section == 2);
    }
    EXPECT_EQ(map->returnPosition(-5), 1) << "the edge exactly at the limit shows section 1";
    EXPECT_EQ(map->returnPosition(-4.99f), 2);
}

// Pairs every gate that should act with one that should not, so an effect without its condition is
// noticed too.
TEST_F(TouchAndDrag, TouchGatesOpenAndCloseOnTheirCalls) {
    enableDisableTouchDoggo* gate = nullptr;
    enableDisableTouchDoggo* idleGate = nullptr;
    delayEnableRayCastT* delayed = nullptr;
    delayEnableRayCastT* cancelled = nullptr;
    stage([&](engine::World& w) {
        for (auto [g, runs] : {std::pair{&gate, true}, std::pair{&idleGate, false}}) {
            *g = &object("Window").addComponent<enableDisableTouchDoggo>();
            (*g)->ifRuns = runs;
            (*g)->disableTouch = &object("DogTouch");
        }
        for (auto* d : {&delayed, &cancelled}) {
            engine::GameObject& button = w.createUIObject("CameraButton");
            button.addComponent<engine::Image>().setRaycastTarget(false);
            *d = &button.addComponent<delayEnableRayCastT>();
        }
    });
    // A gate with ifRuns set switches the touch object off at the start; the other leaves it
    // alone.
    EXPECT_FALSE(gate->disableTouch->activeSelf());
    EXPECT_TRUE(idleGate->disableTouch->activeSelf());
    gate->onExitClickCanReact();
    EXPECT_TRUE(gate->disableTouch->activeSelf());
    // Switched off by hand first, since otherwise the call below could not show that it leaves the
    // object as it is.
    idleGate->disableTouch->setActive(false);
    idleGate->onExitClickCanReact();
    EXPECT_FALSE(idleGate->disableTouch->activeSelf());

    // Has to come before the 0.75 s are over. The checks then fall two frames before that moment
    // and one frame after it.
    cancelled->cancelDelayEnableCameraButton();
    game.advance(0.75 - 2 * kFrame);
    EXPECT_FALSE(delayed->getComponent<engine::Image>()->raycastTarget());
    game.advance(3 * kFrame);
    EXPECT_TRUE(delayed->getComponent<engine::Image>()->raycastTarget());
    EXPECT_FALSE(cancelled->getComponent<engine::Image>()->raycastTarget());

    auto& counter = world().createObject("Counter").addComponent<countClickScript>();
    counter.callOnClickCount();
    counter.callOnClickCount();
    // The count is read from the stored preferences, not from the component, so both calls must
    // have been written there.
    EXPECT_EQ(game.preferences().getInt(keys::clicky), 2);
}

// Both children carry the same behaviour, and only the name closeError makes a press remove the
// parent. The handles are needed because the parent and its child go together.
TEST_F(TouchAndDrag, APressOnTheCloseMarkRemovesTheMessage) {
    engine::GameObject* message = nullptr;
    engine::GameObject* other = nullptr;
    stage([&](engine::World&) {
        message = &object("ErrorMessage");
        pressable(std::string(onTouchCollider::closeError), {3, 0, 0}, "Untagged", &message->transform())
            .addComponent<onTouchCollider>();
        other = &object("Notice");
        pressable("Body", {-3, 0, 0}, "Untagged", &other->transform()).addComponent<onTouchCollider>();
    });
    engine::Ref<engine::GameObject> messageRef = message;
    engine::Ref<engine::GameObject> otherRef = other;
    tapAt({-3, 0});
    EXPECT_TRUE(otherRef) << "a press elsewhere leaves it";
    tapAt({1, 3});
    tapAt({3, 0});
    EXPECT_FALSE(messageRef);

    // Called directly, the removal does not depend on the child's name. A frame follows before the
    // handle is checked, to let the removal take effect.
    other->child(0).getComponent<onTouchCollider>()->onTouchDestroyParent();
    game.frame();
    EXPECT_FALSE(otherRef);
}

} // namespace
} // namespace paw::test
