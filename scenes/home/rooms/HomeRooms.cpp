/*
 * Builds the home's seven rooms and the two components that run them, the room switcher and the
 * mini games' stopper, then ties them to the pet in a second step. buildHomeRooms() makes the
 * rooms, fixtures, arrows and transition, stores them in the switcher's fields and hands both
 * components to the hub. Arrow and fixture presses go straight to the switcher's methods.
 * connectHomeRooms() has to run after that and once the pet exists, since it reads both components
 * back from the hub and fills the fields that depend on the pet or on the hub's windows.
 */
#include "scenes/home/rooms/HomeRooms.hpp"

#include "scenes/common/CraneGame.hpp"
#include "scenes/home/MainActivity.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/pet/PetPlace.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/core/layout/tablet/scaleMainCanvasForTablets.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/facebookLikeReward.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using Rooms = SwitchHousesLogic;

// Behind the pet (order -10): the room colour and the room, then the pet.
constexpr int kRoomOrder = -20;
// Over the home canvas: the transition and the like window.
constexpr int kTransitionOrder = 20;
constexpr Color kFixtureColor{0.45f, 0.55f, 0.75f, 1};
constexpr Color kTransitionColor{1, 1, 1, 0.85f};
constexpr Color kPoofColor{0.95f, 0.8f, 0.2f, 0.8f};
constexpr Vector2 kArrowSize{110, 110};
constexpr float kArrowX = 300;
constexpr float kBottomRow = -280;
constexpr float kCaptionRow = 315;
constexpr Vector2 kFixtureSize{170, 60};
// Measured from the centre of the room's "scenery" box, not of the room's canvas. That box stands
// 40 units higher, so -140 here is -100 on the canvas.
constexpr Vector2 kFixtureAt{400, -140};
// Lower in the bathroom: on a tablet the spray can rests where the others stand.
constexpr Vector2 kWaterAt{400, -200};
// Under the tap the bathroom's picture draws.
constexpr Vector2 kTapStreamAt{400, -35};
// Shared by the poof's particles and its animator, so the object switches itself off just as the
// particles' time ends.
constexpr float kPoofLength = 0.6f;
constexpr float kOverlaySize = 6;

// The states have names and lengths but no clip, so they move nothing by themselves; they give the
// switcher's triggers something to act on. "show" and "forceshow" both lead to "shown", from
// whichever state is current.
std::shared_ptr<const engine::AnimatorController> switcherStates() {
    engine::AnimatorController::Builder b;
    b.state("shown", 1, true).state("hidden", 1, true).defaultState("shown");
    b.transitionFromAny("shown").onTrigger("show").transitionFromAny("shown").onTrigger("forceshow");
    b.transitionFromAny("hidden").onTrigger("hide");
    return b.build();
}

// Plays once when shown, then hides itself.
std::shared_ptr<const engine::AnimatorController> onceThenHide(const char* name, float seconds) {
    engine::AnimatorController::Builder b;
    b.state(name, seconds).deactivateAtEnd();
    return b.build();
}

// A stopped fixture's picture shows dimmed.
void tintFixture(engine::Animator& a, float alpha) {
    // Replaces the whole colour, so a tint the image had before is lost along with its old alpha.
    // An object without an Image is left alone.
    if (auto* image = a.gameObject().getComponent<engine::Image>()) image->setColor({1, 1, 1, alpha});
}

// The look changes on entering a state, so sending "start" or "stop" is enough to switch a fixture
// between full strength and 0.4 alpha.
std::shared_ptr<const engine::AnimatorController> runningStates() {
    engine::AnimatorController::Builder b;
    b.state("running", 1, true).onEnter([](engine::Animator& a, const std::string&) { tintFixture(a, 1); });
    b.state("stopped", 1, true).onEnter([](engine::Animator& a, const std::string&) {
        tintFixture(a, 0.4f);
    });
    b.transitionFromAny("running").onTrigger("start").transitionFromAny("stopped").onTrigger("stop");
    return b.build();
}

GameObject& picture(GameObject& object, std::string sprite) {
    return ui::withPicture(ui::withPanel(object, Color::white()), std::move(sprite));
}

// A fixture button with its sound; it reacts to presses through the switcher.
GameObject& fixture(World& world, std::string name, std::string caption, std::string sprite, Transform& room,
                    Rooms& rooms, void (Rooms::*press)(), Vector2 at = kFixtureAt) {
    // The press comes as a member pointer, so one builder serves the fan, the water and the pot.
    // The sound is set to loop but gets no clip here. The listener keeps a plain reference to the
    // switcher and is registered with the switcher as its owner.
    GameObject& f = ui::pressable(world, std::move(name), room, kFixtureSize, at, kFixtureColor);
    ui::withText(ui::fill(world, "caption", f.transform()), std::move(caption), 20);
    ui::withPictogramBeside(f, std::move(sprite));
    f.addComponent<platform::AudioSourceComponent>().setLoop(true);
    f.addComponent<engine::Button>().onClick().addListener(rooms, [&rooms, press] { (rooms.*press)(); });
    return f;
}

// Five tables share one order, and the room number counts from 1 while they count from 0. Room 4
// reads index 3 in each: it gets Canvas_BathRoom, BathRoomSprites and "Rooms/bathroom", and is
// stored in the switcher's fields of those names. A new room needs an entry at the same place in
// all five, and a number outside 1 to 7 would read beyond them.
void buildRoom(World& world, Rooms& rooms, Transform& roomCanvas, int room) {
    static constexpr const char* canvases[] = {"Canvas_LivingRoom", "Canvas_Kitchen",  "Canvas_BedRoom",
                                               "Canvas_BathRoom",   "Canvas_YourRoom", "Canvas_Outdoors",
                                               "Canvas_Garden"};
    static constexpr const char* sprites[] = {"LivingRoomSprites", "KitchenRoomSprites", "BedRoomSprites",
                                              "BathRoomSprites",   "YourRoomSprites",    "OutdoorsSprites",
                                              "GardenSprites"};
    static constexpr const char* backgrounds[] = {"Rooms/livingRoom", "Rooms/kitchen",  "Rooms/bedroom",
                                                  "Rooms/bathroom",   "Rooms/yourRoom", "Rooms/outdoors",
                                                  "Rooms/garden"};
    static constexpr Rooms::ObjectRef Rooms::*canvasFields[] = {
        &Rooms::Canvas_LivingRoom, &Rooms::Canvas_Kitchen,  &Rooms::Canvas_BedRoom, &Rooms::Canvas_BathRoom,
        &Rooms::Canvas_YourRoom,   &Rooms::Canvas_Outdoors, &Rooms::Canvas_Garden};
    static constexpr Rooms::ObjectRef Rooms::*spriteFields[] = {
        &Rooms::LivingRoomSprites, &Rooms::KitchenRoomSprites, &Rooms::BedRoomSprites,
        &Rooms::BathRoomSprites,   &Rooms::YourRoomSprites,    &Rooms::OutdoorsSprites,
        &Rooms::GardenSprites};
    // The background is opaque and fills the screen, so nothing under it is drawn.
    GameObject& group = ui::fill(world, sprites[room - 1], roomCanvas);
    picture(ui::fill(world, "background", group.transform()), backgrounds[room - 1]);
    // Added after the picture group, so the fixtures lie over the background. Its first child has
    // to be "scenery", because buildFixtures() finds that box with getChild(0).
    GameObject& canvas = ui::fill(world, canvases[room - 1], roomCanvas);
    // Where the room's fixtures stand.
    ui::box(world, "scenery", canvas.transform(), {900, 420}, {0, 40});
    // Only room 1 starts visible, in step with the backing colour, which buildHomeRooms() also
    // takes from room 1.
    group.setActive(room == 1);
    canvas.setActive(room == 1);
    rooms.*canvasFields[room - 1] = &canvas;
    rooms.*spriteFields[room - 1] = &group;
}

// Needs the canvas fields that buildRoom() fills, as they are dereferenced without a check. The
// fan and the pot get the running and stopped states; the water gets a stream picture but no
// animator.
void buildFixtures(World& world, Rooms& rooms) {
    GameObject& fan = fixture(world, "FanBedroom", homeCaption("Fan"), "fixtureFan",
                              *rooms.Canvas_BedRoom->transform().getChild(0), rooms, &Rooms::onFanInteract);
    fan.addComponent<engine::Animator>(runningStates());
    rooms.FanBedroom = &fan;

    GameObject& water =
        fixture(world, "BathroomWaterFx", homeCaption("Water"), "fixtureWater",
                *rooms.Canvas_BathRoom->transform().getChild(0), rooms, &Rooms::onBathroomWaterInteract, kWaterAt);
    // The stream is a child of the water button, so its place is the tap's minus the button's:
    // (400 - 400, -35 + 200) = (0, 165). Because of the subtraction, moving the button leaves the
    // stream under the tap.
    picture(ui::box(world, "stream", water.transform(), {30, 90}, {kTapStreamAt.x - kWaterAt.x, kTapStreamAt.y - kWaterAt.y}),
            "Rooms/tapStream");
    rooms.BathroomWaterFx = &water;

    GameObject& pot =
        fixture(world, "KitchenCupFx", homeCaption("Pot"), "fixturePot", *rooms.Canvas_Kitchen->transform().getChild(0),
                rooms, &Rooms::onKitchenPotInteract);
    pot.addComponent<engine::Animator>(runningStates());
    // The pot is drawn in the kitchen's picture; its steam and the tap's stream stand over the pot and
    // the tub the pictures draw above these fixtures.
    picture(ui::box(world, "steam", pot.transform(), {60, 40}, {0, 255}), "Rooms/steam");
    rooms.KitchenCupFx = &pot;
}

// The object that takes the press is clear, and the visible picture is a child that fills it,
// named with an added "A". The picture's Image goes back through tint, so the switcher can
// recolour the arrow without touching the press area.
GameObject& arrow(World& world, std::string name, const char* sprite, float x, Transform& parent, Rooms& rooms,
                  void (Rooms::*press)(), engine::Ref<engine::Image>& tint) {
    GameObject& a = ui::pressable(world, name, parent, kArrowSize, {x, kBottomRow}, Color::clear());
    GameObject& visible = ui::withPicture(ui::withPanel(ui::fill(world, name + "A", a.transform()), Color::white()), sprite);
    tint = visible.getComponent<engine::Image>();
    a.addComponent<engine::Button>().onClick().addListener(rooms, [&rooms, press] { (rooms.*press)(); });
    return a;
}

// The root stays while the panel plays "out", so a pause after the visit still pays the like.
GameObject& likeWindow(World& world, Transform* parent) {
    GameObject& root = world.createUIObject("facebookLikeReward", parent);
    auto& like = root.addComponent<facebookLikeReward>();
    GameObject& w =
        ui::withPanel(ui::box(world, "likeWindow", root.transform(), {560, 420}), ui::kPaperColor);
    // Lets the window itself catch presses, so one that lands between its buttons does not reach
    // what lies behind.
    w.getComponent<engine::Image>()->setRaycastTarget(true);
    // deactivateAtEnd() applies to the state named just before it, so "out" switches the window
    // off after its fade, while "in" runs on into "idle" and waits there for the "out" trigger.
    engine::AnimatorController::Builder b;
    b.state("in",
            engine::AnimationClip("in", 0.3f).scale({{0, {0.7f, 0.7f, 1}}, {1, engine::Vector3::one()}}))
        .state("idle", 1, true)
        .state("out", engine::AnimationClip("out", 0.3f).alpha({{0, 1}, {1, 0}}))
        .deactivateAtEnd()
        .transition("in", "idle")
        .atEnd()
        .transitionFromAny("out")
        .onTrigger("out");
    like.animy = &w.addComponent<engine::Animator>(b.build());
    Transform& in = w.transform();
    like.textTitle = &ui::label(world, "textTitle", in, {520, 60}, {0, 160}, ui::kInkColor, 34);
    like.text1 = &ui::label(world, "text1", in, {480, 50}, {0, 80}, ui::kInkColor, 26);
    like.text2 = &ui::label(world, "text2", in, {480, 50}, {0, 20}, ui::kInkColor, 26);
    like.text3 = &ui::label(world, "text3", in, {480, 50}, {0, -40}, ui::kInkColor, 26);
    engine::Ref<facebookLikeReward> ref = &like;
    ui::button(world, "visitFacebook", in, {220, 70}, {-125, -150}, ui::kBlueColor, "Visit")
        .onClick()
        .addListener(like, [ref] { ref->onClickGoToFacebookAndLike(); });
    ui::button(world, "closeFacebook", in, {220, 70}, {125, -150}, ui::kRowColor, homeCaption("Close"))
        .onClick()
        .addListener(like, [ref] { ref->onClickCancel(); });
    return root;
}

// Makes the stopper and ties it both ways: it knows the switcher and the hub, and both of them
// know it. The timed rewards later add their windows to the same stopper through the hub.
void buildCancelGames(World& world, MainButtonsLogic& hub, Rooms& rooms, Transform& canvas,
                      GameObject& roomCanvas) {
    auto& stopper =
        world.createObject(std::string(CancelMiniGames::objectName)).addComponent<CancelMiniGames>();
    GameObject& overlay = world.createObject("OverlayCamera");
    stopper.OverlayCamera = &overlay.addComponent<engine::Camera>();
    stopper.OverlayCamera->setOrthographicSize(kOverlaySize);
    // The notice for a missing connection is passed as a recipe too. It gets a holder because the
    // recipe has to return the object it made, while noInternetNotice() builds under a given
    // parent.
    stopper.BoxBuilderGame = scenes::craneGame([](World& w, Transform* parent) -> GameObject& {
        GameObject& holder = w.createUIObject("noInternetCrane", parent);
        noInternetNotice(w, holder.transform());
        return holder;
    });
    // Has to equal the size the overlay camera was given above, since it is kept as the camera's
    // original one.
    stopper.cameraOriginalSize = kOverlaySize;
    stopper.switchHousesLogicS = &rooms;
    stopper.mainBtnLogic = &hub;
    stopper.CanvasMain = &canvas.gameObject();
    // The crane game covers the room's pictures with its own.
    stopper.RoomSprites = &roomCanvas;
    rooms.cancelMiniGamesS = &stopper;
    hub.cancelGames = &stopper;
}
} // namespace

void buildHomeRooms(World& world, Transform& canvas, MainButtonsLogic& hub) {
    GameObject& roomCanvas = ui::canvas(world, "RoomCanvas", kRoomOrder);
    // The home's rooms canvas measures and stores the screen's shape for the run: the pet's
    // brushing aid, among others, reads it. Its match follows the plain tablet fit at the start.
    roomCanvas.addComponent<scaleMainCanvasForTablets>();
    // The first child of the rooms' canvas, so it lies behind the rooms and the top wall added
    // later. The switcher receives its Image and with it control of the backing colour.
    GameObject& colour =
        ui::withPanel(ui::fill(world, "RoomColour", roomCanvas.transform()), Rooms::getColorRoomBacking(1));

    // Carries the switcher, its animator, the arrows and the room's title. It hangs on the home's
    // canvas, so these stay in front of the pet while the rooms' canvas lies behind it.
    GameObject& holder = world.createUIObject(std::string(Rooms::objectName), &canvas);
    auto& rooms = holder.addComponent<Rooms>();
    // The transition's "in" state below uses the same constant, so the delay and the animation
    // stay equal when the length changes.
    rooms.delaySfx = roomTransitionLength;
    rooms.setCamClearColor = colour.getComponent<engine::Image>();
    for (int room = 1; room <= Rooms::roomCount; ++room)
        buildRoom(world, rooms, roomCanvas.transform(), room);
    // The top of the player's room, over its walls; the room's title is written on it.
    rooms.topWall = &picture(ui::box(world, "topWall", roomCanvas.transform(), {1280, 80}, {0, 320}), "YourRoom/topWall");
    rooms.topWall->setActive(false);
    buildFixtures(world, rooms);

    rooms.switchHousesAnimator = &holder.addComponent<engine::Animator>(switcherStates());
    rooms.left =
        &arrow(world, "left", "roomLeft", -kArrowX, holder.transform(), rooms, &Rooms::onClickLeft, rooms.leftA);
    rooms.right =
        &arrow(world, "right", "roomRight", kArrowX, holder.transform(), rooms, &Rooms::onClickRight, rooms.rightA);
    // Over the room's colour, which goes dark with the lamp off.
    // Kept between the top row's buttons: a long room name shrinks instead of running under them.
    rooms.HouseText = &ui::shrinkToFit(ui::outlined(ui::label(world, "HouseText", holder.transform(), {280, 60},
                                                              {0, kCaptionRow}, ui::kInkColor, 34)),
                                       24);

    GameObject& poof = ui::withPanel(ui::box(world, "sfxMagicPoof", canvas, {160, 160}), kPoofColor);
    // A single burst: the rate is 0, 12 particles start together, and each lives as long as the
    // system runs, 0.6 seconds.
    engine::ParticleSystem::Settings burst;
    burst.looping = false;
    burst.duration = kPoofLength;
    burst.startLifetime = kPoofLength;
    burst.rateOverTime = 0;
    burst.burstCount = 12;
    poof.addComponent<engine::ParticleSystem>(burst);
    platform::AudioSourceComponent::addTo(poof, "magicPoofSfx");
    poof.addComponent<engine::Animator>(onceThenHide("poof", kPoofLength));
    // Left inactive until it is wanted. The animator switches the object off again after each run,
    // so the same poof serves every time it is activated.
    poof.setActive(false);
    rooms.sfxMagicPoof = &poof;

    GameObject& transitionCanvas = ui::canvas(world, "TransitionCanvas", kTransitionOrder, &canvas);
    GameObject& transition =
        ui::withPanel(ui::fill(world, "transRoom", transitionCanvas.transform()), kTransitionColor);
    engine::AnimatorController::Builder plays;
    // "in" is entered through its trigger, lasts 0.5 seconds and then switches the object off, so
    // the object has to be activated again before the next transition.
    plays.state("idle", 1, true).state("in", roomTransitionLength).deactivateAtEnd();
    plays.transitionFromAny("in").onTrigger("in");
    transition.addComponent<engine::Animator>(plays.build());
    transition.setActive(false);
    rooms.transRoom = &transition;
    // Stores the function and builds nothing yet; a like window comes into being when this is
    // called.
    rooms.facebookLikeReward = likeWindow;

    rooms.mainButtonsLogicS = &hub;
    hub.switchHousesLogicS = &rooms;
    buildCancelGames(world, hub, rooms, canvas, roomCanvas);
}

void connectHomeRooms(MainButtonsLogic& hub, DogPlayLogic& pet) {
    // buildHomeRooms() put both on the hub, and they are used without a check. The assignments
    // below take the fields as they stand now, so a window the hub receives afterwards does not
    // reach the switcher or the stopper from here.
    Rooms& rooms = *hub.switchHousesLogicS;
    CancelMiniGames& stopper = *hub.cancelGames;
    rooms.dogPlayLogicS = &pet;
    rooms.dogReactsToTalkS = pet.dogReactsToTalkS;
    rooms.activateBreedTouchS = pet.activateBreedTouchS;
    rooms.apperalAnimatorS = pet.apperalAnimatorS;
    rooms.helperRibbon = hub.helperRibbon;
    rooms.lightBulb = hub.lightBulb;
    rooms.BuyStuff_NOFF = hub.buyStuffWindow;
    rooms.MiniGameChoice_NOFF = hub.miniGames;
    rooms.trashCan = hub.trashy;
    rooms.buyBtnGeneral = hub.ShopB;
    stopper.dogPlayLogicS = &pet;
    stopper.dogReactsToTalkS = pet.dogReactsToTalkS;
    stopper.Background_NOFF = &pet.videoSurface->gameObject();
    // This is kept as the normal scale, so it has to be read while the video is at rest; the touch
    // rig's normal position below depends on the same moment.
    stopper.dogNormalScale = stopper.Background_NOFF->transform().localScale();
    // The touch area is the touch rig: on the porch it stands where the video shows the pet, at
    // the video's scale, so a press on the pet there finds its head and body.
    GameObject& touch = pet.activateBreedTouchS->gameObject();
    stopper.ChooseBreedHeadBody = &touch;
    stopper.dogPositionTouchNormal = touch.transform().localPosition();
    // The stopper's own porch position is turned into world units first, then kept in two forms:
    // canvas units for the pet's picture and world units for the touch rig. It is read before it
    // is overwritten, and a second call would convert an already converted position, so this
    // function may run once per stopper. The same holds for the crane position.
    const engine::Vector3 porch = petWorldOf(stopper.dogPositionOutdoors);
    stopper.dogPositionOutdoors = petCanvasOf(porch);
    stopper.dogPositionTouchOutdoors = porch;
    // The crane's place for the pet is in the play areas' world too.
    stopper.dogPositionCrane = petCanvasOf(petWorldOf(stopper.dogPositionCrane));
    stopper.dogScaleTouchOutdoors = {CancelMiniGames::porchScale, CancelMiniGames::porchScale, 1};
    stopper.LockedFeature_NOFF = hub.LockedFeature_NOFF;
    stopper.Ticks = hub.Ticks;
    stopper.ToiletWindow_NOFF = hub.toiletWindow_NOFF;
    stopper.FortuneBall = hub.fortuneBall_NOFF;
    stopper.SecretsShow = hub.secretsShow_NOFF;
    stopper.CanvasDiploma_NOFF = hub.CanvasDiploma_NOFF;
    stopper.writeTalk = hub.writeStuff;
    stopper.miniGameChoice_NOFF = hub.miniGames;
}

} // namespace paw::scenes::home
