/*
 * Builds the small games and notices of the home's random events and connects them to the
 * RandomEventsLogic that the hub already holds. References are first copied from the hub into that
 * logic; then the games are made on a canvas of their own, and their logic is stored in events
 * while most of them keep a pointer back to it. The kitchen, the bathroom, the mini-game stopper
 * and the room's balls are linked as well, where they exist. Since the hub's references are copied
 * once, the hub must be complete before this runs. The games and panels built here start inactive
 * and wait for the logic to show them.
 */
#include "scenes/home/rewards/HomeRandomEvents.hpp"
#include "scenes/home/rewards/HomeEventGames.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/EnergyBarLogic.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/kitchen/dropItemsLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/AniverseryLogic.hpp"
#include "game/rewards/events/BalancedDietLogic.hpp"
#include "game/rewards/events/FingerPawLogic.hpp"
#include "game/rewards/events/FlyLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/events/flyLogicTogether.hpp"
#include "game/rewards/events/toyBallLogic.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/minigames/SnailsLogic.hpp"
#include "game/rewards/randomEventsAddListener.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw::scenes::home {

namespace {

using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using Builder = engine::AnimatorController::Builder;

// Early lifts the give-paw game forgives.
constexpr int kTimesToTry = 2;
// Your room's balls: bounces a throw before the difficulty, the least time between two counted
// contacts, the squared speed a contact needs, the speed limit per axis, and their material.
constexpr int kBallBounces = 7;
// The speed is compared squared, so the 4 stands for a speed of 2.
constexpr float kMinBounceTime = 0.15f, kCountSpeed = 4, kBallSpeedLimit = 14, kBallBounce = 0.8f,
                kBallFriction = 0.2f;
// The paw game's corner point on the canvas; the target's own position is an offset from it.
constexpr Vector2 kPawCorner{500, 60}, kPawSize{170, 170}, kDietSize{560, 230};
constexpr Color kPawTint{1, 1, 1, 0.7f}, kClockColor{0.35f, 0.7f, 0.4f, 1}, kFlashColor{1, 1, 1, 0.8f};
constexpr int kFlyCount = 5;
constexpr int kGamesOrder = 37;

// "in" shows, "out" fades and hides the object.
engine::Animator& inOut(GameObject& o) {
    // "idle" has no clip, so nothing drives the alpha before the first trigger. "in" passes to
    // "shown" by itself, while "out" has no following state: the object rests at alpha 0 until
    // "in" is triggered again. Both triggers work from any state, so a fade can be cut short by
    // the other.
    Builder b;
    b.state("idle", 1, true)
        .state("in", AnimationClip("in", 0.25f).alpha({{0, 0}, {1, 1}}))
        .state("shown", 1, true)
        .state("out", AnimationClip("out", 0.3f).alpha({{0, 1}, {1, 0}}))
        .transition("in", "shown")
        .atEnd()
        .transitionFromAny("in")
        .onTrigger("in")
        .transitionFromAny("out")
        .onTrigger("out");
    return o.addComponent<engine::Animator>(b.build());
}

// The clock fills while the finger holds, for the hold's length.
engine::Animator& clockStates(GameObject& bar, float hold) {
    // Only x differs between the two scales, so the bar changes its width and keeps its height.
    const Vector3 empty{0, 1, 1}, full = Vector3::one();
    Builder b;
    b.state("idle", AnimationClip("idle", 1, true).scale({{0, empty}, {1, empty}}))
        .state("in", AnimationClip("in", 0.2f).scale({{0, empty}, {1, empty}}))
        .state("touch", AnimationClip("touch", hold).scale({{0, empty}, {1, full}}))
        .state("full", AnimationClip("full", 1, true).scale({{0, full}, {1, full}}))
        .state("zero", AnimationClip("zero", 0.2f).scale({{0, empty}, {1, empty}}))
        .state("out", AnimationClip("out", 0.3f).alpha({{0, 1}, {1, 0}}))
        .transition("touch", "full")
        .atEnd();
    // Triggers carry the names of their states and work from any state, so a lifted finger can
    // send a half-filled clock to "zero" at once. "full" has no trigger: it is reached only when
    // "touch" has played for the whole hold, and it loops to keep the bar at full width.
    for (const char* t : {"in", "touch", "zero", "out"})
        b.transitionFromAny(t).onTrigger(t);
    return bar.addComponent<engine::Animator>(b.build());
}

// A hidden window of the events, drawn as its framed picture.
GameObject& panel(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at, std::string frame) {
    GameObject& o = ui::withPicture(ui::box(world, std::move(name), parent, size, at), std::move(frame));
    o.setActive(false);
    return o;
}

// Builds the paw target with its clock and flash as children, so that they move and hide with it.
// The pet may be null and is stored as it is.
FingerPawLogic& pawGame(World& world, Transform& in, RandomEventsLogic& events, DogPlayLogic* pet) {
    // The game's places for each breed are measured from this corner, which puts them on the
    // pet's front paw in our picture.
    GameObject& corner = ui::box(world, "pawCorner", in, {0, 0}, kPawCorner);
    // The offset (-377, -290) from the corner at (500, 60) puts the target at (123, -230) on the
    // canvas.
    GameObject& target = ui::withPicture(
        ui::pressable(world, "pawGame", corner.transform(), kPawSize, {-377, -290}, Color::white()), "pawTarget");
    // See-through enough that the paw under it shows.
    target.getComponent<engine::Image>()->setColor(kPawTint);
    ui::withText(ui::fill(world, "caption", target.transform()), homeCaption("Hold the paw!"), 22);
    auto& paw = target.addComponent<FingerPawLogic>();
    paw.timesToTry = kTimesToTry;
    paw.pawy = &target;
    // This animator fades the target, while the clock and the flash below get animators of their
    // own, so the three can run independently.
    paw.fingerTukAnim = &inOut(target);
    GameObject& track =
        ui::withPicture(ui::box(world, "clockTrack", target.transform(), {170, 22}, {0, 105}), "barTrack");
    GameObject& clock = ui::withPicture(ui::box(world, "animyClock", track.transform(), {170, 22}), "barFill");
    clock.getComponent<engine::Image>()->setColor(kClockColor);
    // The hold time is read from the component here, once. If timeToHoldFinger were changed later,
    // the clock would still fill at the old pace.
    paw.animyClock = &clockStates(clock, paw.timeToHoldFinger);
    // Covers the whole target. Its single state switches the object off after 0.3 seconds, so it
    // has to be activated again for each flash.
    GameObject& flash = ui::withPanel(ui::fill(world, "flashIt", target.transform()), kFlashColor);
    Builder fade;
    fade.state("flash", AnimationClip("flash", 0.3f).alpha({{0, 1}, {1, 0}})).deactivateAtEnd();
    flash.addComponent<engine::Animator>(fade.build());
    flash.setActive(false);
    paw.flashIt = &flash;
    paw.dogPlayLogicS = pet;
    paw.randomEventsLogicS = &events;
    // Hidden only after all parts are attached.
    target.setActive(false);
    return paw;
}

// Three food pictures side by side, each with a count below it and a tick at its corner. The
// pictures and counts go into arrays by index, the ticks into three separate fields.
BalancedDietLogic& dietPanel(World& world, Transform& in, RandomEventsLogic& events, MainButtonsLogic& hub) {
    GameObject& p = panel(world, "balancedDietLogic", in, kDietSize, {0, 230}, "windowEventDiet");
    auto& diet = p.addComponent<BalancedDietLogic>();
    diet.title = &ui::label(world, "title", p.transform(), {540, 70}, {0, 70}, ui::kBrownColor, 26);
    for (int i = 0; i < 3; ++i) {
        // The centres are at x = -170, 0 and 170; with pictures 100 wide this leaves gaps of 70.
        const Vector2 at{-170.0f + 170 * i, -30};
        GameObject& picture = ui::withPanel(
            ui::box(world, "food" + std::to_string(i + 1), p.transform(), {100, 100}, at), Color::white());
        diet.pictures[static_cast<size_t>(i)] = picture.getComponent<engine::Image>();
        diet.countTexts[static_cast<size_t>(i)] =
            &ui::label(world, "count", picture.transform(), {100, 36}, {0, -68}, ui::kBrownColor, 24);
        // Centred 40 right and 40 up of the picture's middle, so it reaches 10 beyond the
        // picture's edges at 50.
        GameObject& tick = ui::withText(
            ui::box(world, "food" + std::to_string(i + 1) + "OK", picture.transform(), {40, 40}, {40, 40}),
            homeCaption("OK"), 20);
        tick.setActive(false);
        (i == 0 ? diet.food1OK : i == 1 ? diet.food2OK : diet.food3OK) = &tick;
    }
    engine::Ref<RandomEventsLogic> ref = &events;
    ui::iconButton(world, "cancelBalancedDiet", p.transform(), {60, 60}, {250, 85}, "btnX")
        .onClick()
        .addListener(events, [ref] { ref->cancelBalancedDiet(); });
    diet.randomEventsLogicS = &events;
    // The kitchen and its dropped items point to the same diet logic as events does. Without a
    // kitchen the panel is still built, just without these links.
    if (kitchenLogic* kitchen = hub.kitchenLogicS.get()) {
        kitchen->balancedDietLogic = &diet;
        if (kitchen->dropItemsLogicS) kitchen->dropItemsLogicS->balancedDietLogicS = &diet;
    }
    return diet;
}

// Each fly gets its own controller, because the positions in its flight clips are worked out from
// its own starting point. The group is what gets shown and hidden, not the single flies.
flyLogicTogether& flies(World& world, Transform& in, RandomEventsLogic& events, MainButtonsLogic& hub) {
    GameObject& group = world.createUIObject("flyLogicTogether", &in);
    group.rectTransform()->setSizeDelta({400, 400});
    auto& together = group.addComponent<flyLogicTogether>();
    together.thisTransform = &group.transform();
    together.randomEventsLogicS = &events;
    for (int i = 0; i < kFlyCount; ++i) {
        // Spreads the flies in a zigzag: (-120, 0), (-60, 40), (0, 0), (60, 40), (120, 0).
        const Vector3 from{-120.0f + 60 * i, 40.0f * (i % 2), 0};
        GameObject& fly = ui::withPicture(
            ui::withPanel(ui::box(world, "FlyLogic", group.transform(), {18, 18}), Color::white()), "Events/fly");
        auto& logic = fly.addComponent<FlyLogic>();
        // Gives 1, 2, 3, 1, 2 for the five flies, the same range as the names of the flight states
        // below.
        logic.animSet = i % 3 + 1;
        Builder b;
        b.state("idle", 1, true)
            .state("in", AnimationClip("in", 0.3f).alpha({{0, 0}, {1, 1}}))
            .state("out", AnimationClip("out", 0.3f).alpha({{0, 1}, {1, 0}}));
        for (int path = 1; path <= 3; ++path) {
            // A larger path number means a wider and slower loop: radius 40, 80 and 120, lasting
            // 1.5, 1.8 and 2.1 seconds. The loop goes right, up, left and back to its start, so it
            // repeats without a jump and never dips below the starting point.
            const float r = 40.0f * path;
            b.state(std::to_string(path), AnimationClip(std::to_string(path), 1.2f + 0.3f * path, true)
                                              .position({{0, from},
                                                         {0.25f, from + Vector3{r, r / 2, 0}},
                                                         {0.5f, from + Vector3{0, r, 0}},
                                                         {0.75f, from + Vector3{-r, r / 2, 0}},
                                                         {1, from}}));
        }
        // No state leads on by itself here; after "in" a fly waits for the trigger of one of its
        // paths.
        for (const char* t : {"in", "out", "1", "2", "3"})
            b.transitionFromAny(t).onTrigger(t);
        logic.animator = &fly.addComponent<engine::Animator>(b.build());
        // The same point as the first key of every path, so the fly doesn't jump when a flight
        // begins.
        fly.transform().setLocalPosition(from);
    }
    group.setActive(false);
    // The bathroom shares this group with events; without a bathroom only events refers to it.
    if (bathroomLogic* bath = hub.BathroomLogicS.get()) bath->flyLogicS = &together;
    return together;
}

// The retry offer's window is the home's ad offer window; its listener and no-ads notice are ours.
void retryListener(World& world, Transform& in, RandomEventsLogic& events) {
    GameObject& sorry = panel(world, "sorryNoAds", in, {420, 90}, {0, -200}, "windowEventNotice");
    ui::withText(ui::fill(world, "caption", sorry.transform()), homeCaption("Sorry, no ads right now"), 24);
    // No fade here: the notice stays for 2.5 seconds and then switches itself off.
    Builder hide;
    hide.state("shown", 2.5f).deactivateAtEnd();
    sorry.addComponent<engine::Animator>(hide.build());
    // Sits on an object of its own, so hiding the notice doesn't affect it. It starts disabled and
    // has to be enabled before use.
    auto& listener = world.createObject("randomEventsAddListener").addComponent<randomEventsAddListener>();
    listener.sorryNoAds = &sorry;
    listener.randomEventsLogicS = &events;
    listener.setEnabled(false);
}

// Copies what the hub knows into events, so the event logic can reach the buttons and rooms
// directly. Entries that are null in the hub stay null in events; the ones that are read through
// are tested first.
void wireHome(World& world, RandomEventsLogic& events, MainButtonsLogic& hub, DogReactsToTalk& talk) {
    events.talkBtn = hub.talkBtn;
    events.cameraBtn = hub.cameraBtn;
    events.puzzleGameBtn = hub.puzzleBtn;
    // Needs the test because the image is fetched from the button itself.
    if (hub.puzzleBtn) events.puzzleButton_NOFF = hub.puzzleBtn->getComponent<engine::Image>();
    events.lightSwitchBtn = hub.lightSwitchBtn;
    events.sevenDayBtn = hub.dailyRewardBtn;
    events.saleBtn = hub.salesRewardBtn;
    events.actionButton = hub.ActionButton;
    events.switchHousesLogicS = hub.switchHousesLogicS;
    events.mainButtonsLogicS = &hub;
    events.dogPlayLogicS = hub.dogPlayLogicS;
    events.dogReactsToTalkS = &talk;
    events.kitchenLogicS = hub.kitchenLogicS;
    events.bathroomLogicS = hub.BathroomLogicS;
    events.gardenLogicS = hub.gardenLogicS;
    events.ballChoiceS = hub.ballChoiceS;
    // The link in the other direction: the stopper of the mini-games gets to know the events.
    if (CancelMiniGames* stopper = hub.cancelGames.get()) stopper->randomEventsLogicS = &events;
    // Built before us and not awake yet, so not among the live objects: looked for in every root.
    for (Transform* root : world.rootTransforms())
        if (auto* bar = root->gameObject().getComponentInChildren<EnergyBarLogic>(true)) {
            // The first match in root order wins. If no root holds an energy bar, the field keeps
            // its earlier value.
            events.energyBarLogicS = bar;
            break;
        }
    if (DogPlayLogic* pet = hub.dogPlayLogicS.get()) events.BodyTouch = pet->touchDisable;
    if (SwitchHousesLogic* rooms = hub.switchHousesLogicS.get()) events.topWall = rooms->topWall;
    // TODO(arena): not built yet; the home builds no Quibbo toy, so the ball event has none to hide.
}

// Your room's balls count bounces for the ball event.
void ballGame(RandomEventsLogic& events, MainButtonsLogic& hub) {
    // The balls belong to the ball choice, so without it there is nothing to set up. The pet and
    // the info window are optional, and a missing one only leaves null pointers in the balls.
    ballChoice* choice = hub.ballChoiceS.get();
    if (!choice) return;
    events.ballSet = &choice->gameObject();
    DogPlayLogic* pet = hub.dogPlayLogicS.get();
    GameObject* info = choice->windowInfo.get();
    // Stay null when there is no info window; the balls are then wired without counters.
    engine::Text* throws = nullptr;
    engine::Text* bounces = nullptr;
    if (info) {
        World& world = info->world();
        // Gives the window room for the counters: they are centred at y = -40 and 40 high, so they
        // end at -60, inside the lower edge at -65. Each is 200 wide and centred at x = -100 or
        // 100, so they meet in the middle without overlapping.
        info->rectTransform()->setSizeDelta({420, 130});
        throws =
            &ui::label(world, "throwsText", info->transform(), {200, 40}, {-100, -40}, ui::kInkColor, 24);
        bounces =
            &ui::label(world, "bouncesText", info->transform(), {200, 40}, {100, -40}, ui::kInkColor, 24);
        // Both counters get the same short bump: up to 1.3 times their size after 0.15 seconds and
        // back by 0.3. As the trigger works from any state, a new bounce can start it again before
        // the last one has finished.
        for (engine::Text* t : {throws, bounces}) {
            Builder b;
            b.state("idle", 1, true)
                .state("bounce",
                       AnimationClip("bounce", 0.3f)
                           .scale({{0, Vector3::one()}, {0.5f, {1.3f, 1.3f, 1}}, {1, Vector3::one()}}))
                .transition("bounce", "idle")
                .atEnd()
                .transitionFromAny("bounce")
                .onTrigger("bounce");
            t->gameObject().addComponent<engine::Animator>(b.build());
        }
    }
    // The order of this list decides the ids, so new balls belong at the end: BallX is 1, BallA is
    // 2 and BallH is 8.
    const engine::Ref<GameObject>* balls[] = {&choice->BallX, &choice->BallA, &choice->BallB, &choice->BallC,
                                              &choice->BallD, &choice->BallE, &choice->BallF, &choice->BallH};
    for (size_t i = 0; i < std::size(balls); ++i) {
        GameObject* ball = balls[i]->get();
        if (!ball) continue;
        auto* game = ball->getComponent<toyBallLogic>();
        if (!game) continue;
        // Taken from the place in the list and not from a running count, so a skipped ball leaves
        // a gap and the others keep their ids.
        game->idBall = static_cast<int>(i) + 1;
        game->timesToBounceInOneTryMax = kBallBounces;
        game->minBouncCountTime = kMinBounceTime;
        game->maxMagnitudeToCount = kCountSpeed;
        game->maxForce = kBallSpeedLimit;
        game->bounce = kBallBounce;
        game->friction = kBallFriction;
        // Null when the choice has no mover, so the ball logic gets either a real object or
        // nothing.
        game->ballMover = choice->moveForBall ? &choice->moveForBall->gameObject() : nullptr;
        game->body = ball->getComponent<engine::Rigidbody2D>();
        game->collider = ball->getComponent<engine::Collider2D>();
        game->throwsText = throws;
        game->bouncesText = bounces;
        game->activateBreedTouchS = pet ? pet->activateBreedTouchS : nullptr;
        game->randomEventsLogicS = &events;
    }
}

} // namespace

// The hub must already have its randomEventsS, which is used without a test. Wiring comes first,
// then the games, each stored in events as soon as it is built.
void buildHomeRandomEvents(World& world, MainButtonsLogic& hub, DogReactsToTalk& talk) {
    RandomEventsLogic& events = *hub.randomEventsS;
    wireHome(world, events, hub, talk);
    Transform& holder = events.transform();
    // Expects the reward window as the first child of the events object. With no children,
    // eventInfoLogicS is left as it was.
    if (engine::GameObject* rewards = holder.childCount() > 0 ? &holder.getChild(0)->gameObject() : nullptr)
        events.eventInfoLogicS = rewards->getComponent<EventInfoLogic>();
    // The games stay below the reward window that ends them.
    Transform& in = ui::canvas(world, "RandomEventsGames", kGamesOrder).transform();
    events.pawGame = &pawGame(world, in, events, hub.dogPlayLogicS.get());
    events.balancedDietLogicS = &dietPanel(world, in, events, hub);
    // The same object as the diet logic's, kept separately so that the panel can be shown or
    // hidden as a plain object.
    events.dietPanel = &events.balancedDietLogicS->gameObject();
    events.flies = &flies(world, in, events, hub);
    events.sheepCountSleepS = &buildSheepGame(world, in, events, hub);
    events.snailsLogicS = &buildSnailGame(world, in, events);

    // Only a text panel: its logic gets the label to write into, and no pointer back to events.
    GameObject& cake = panel(world, "anniversaryPanel", in, {520, 160}, {0, 230}, "windowEventCake");
    cake.addComponent<AniverseryLogic>().mainText =
        &ui::label(world, "mainText", cake.transform(), {500, 120}, {}, ui::kBrownColor, 30);
    events.anniversaryPanel = &cake;
    // The sound source is added to the panel itself, so the two belong to one object.
    events.cakeSound = &platform::AudioSourceComponent::addTo(cake, "ftimebravo");

    engine::Ref<RandomEventsLogic> ref = &events;
    // One cancel button on the shared canvas, not one for each game; the press goes to events,
    // which knows what is running.
    engine::Button& cancel = ui::iconButton(world, "CancelRandomEvent_NOFF", in, {70, 70}, {440, 235}, "btnX");
    cancel.onClick().addListener(events, [ref] { ref->onCancelRandomEvent(); });
    cancel.gameObject().setActive(false);
    events.CancelRandomEvent_NOFF = &cancel.gameObject();

    GameObject& sleepRetry = panel(world, "watchAddSheepSleep", in, {300, 80}, {0, -250}, "windowEventRetry");
    ui::withText(ui::fill(world, "caption", sleepRetry.transform()), homeCaption("Count sheep again?"), 22);
    events.watchAddSheepSleep = &sleepRetry;
    retryListener(world, in, events);
    // Needs nothing from the games' canvas, as its counters go into the ball choice's own window.
    ballGame(events, hub);
}

} // namespace paw::scenes::home
