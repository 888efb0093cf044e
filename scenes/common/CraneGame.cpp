/*
 * Makes the template of the crane minigame: a call of it builds the claw, the belt and the
 * controls under one inactive root and wires them into a boxBuilderGame component. Bodies and
 * colliders live in the world, while most of their pictures are placed on canvases through the
 * crane's own camera. Crates, rocks, items, shelves and backings are not built then but handed to
 * the game as templates to call later. These share one Kit through a shared_ptr, which keeps it
 * alive after the building is done.
 */
#include "scenes/common/CraneGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/boxBuilderGame.hpp"
#include "game/minigames/crane/ColiderCraneDestroy.hpp"
#include "game/minigames/crane/CraneTags.hpp"
#include "game/minigames/crane/clawSend.hpp"
#include "game/minigames/crane/crateFab.hpp"
#include "game/minigames/crane/sendHoldCrate.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/ToyParts.hpp"

#include <cmath>
#include <memory>
#include <numbers>

namespace paw::scenes {

namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Transform;
using engine::Vector2;
using engine::World;
using home::ToyKit;

// The crane stands where the home stages it; its pieces are placed in the world around it.
constexpr engine::Vector3 kCraneAt{-12.5f, 9.5f, 0};
constexpr engine::Vector3 kCameraAt{-12.5f, 6.75f, -10};
// Half the height seen: from y 6.75 the camera shows -0.75 to 14.25.
constexpr float kCameraSize = 7.5f;
constexpr int kBackOrder = -19, kPiecesOrder = -9, kInterfaceOrder = 30;
constexpr std::string_view kFrontCanvas = "CranePieces", kCameraName = "CraneCamera";

// A place in the world, like the belt's and the sink's; the builders take kCraneAt off it for
// children of the root. The head's rest becomes {4, 2.5} there.
constexpr Vector2 kHeadRest{-8.5f, 12};
constexpr Vector2 kHeadSize{2.4f, 1};
constexpr float kPivotSpread = 0.65f, kPivotDrop = 0.35f;
// All between the fingers: a caught prize rides high, up against the head.
constexpr Vector2 kGrabZoneAt{0, -0.85f}, kGrabZoneSize{1.0f, 1.5f};
// Thick, so what the fingers press into it comes back up over it, never out under it.
constexpr Vector2 kBeltAt{-11.75f, 2.75f}, kBeltSize{10.5f, 1.5f};
constexpr float kBeltSpeed = 1.6f;
// The belt's top is at 2.75 + 0.75 = 3.5, so a spawn starts 2 units over it and drops.
constexpr Vector2 kSpawnAt{-15.5f, 5.5f}; // right of the pet
// Under the whole belt, so nothing that falls off either end falls for ever.
constexpr Vector2 kSinkAt{-13, 0.2f}, kSinkSize{24, 0.8f};
// kShelfAt is a place in the world, while kPlankAt counts from the shelf object.
constexpr Vector2 kShelfAt{-7.5f, 4}, kPlankAt{3.5f, 3}, kPlankSize{2.6f, 0.3f};
// As high as the view, 2 * 7.5 = 15. The width covers screens up to 34 / 15, about 2.27 times as
// wide as they are high.
constexpr Vector2 kBackingSize{34, 15};
// The machine's glass sides: what the fingers fling stays in.
constexpr Vector2 kSideSize{0.4f, 16};
constexpr float kSideLeft = -17.6f, kSideRight = -2.6f, kSideY = 7;
constexpr Vector2 kCableSize{0.25f, 2.2f};
constexpr float kSwingSpeed = 25, kSwingTorque = 20;
constexpr float kPickUpMass = 1;
// The puff where a spawn goes: the crane's own picture, since particles follow the home's camera.
constexpr Vector2 kPuffSize{1.6f, 1.6f};
constexpr float kPuffLife = 0.5f;

// One finger hanging from its pivot, bent in towards the other: a convex outline.
std::vector<Vector2> fingerOutline(float inward) {
    // The pivot is the origin. Pass 1 to bend the finger towards +x and -1 towards -x; with 1 the
    // tip is at {0.3, -1.7}.
    return {{-0.12f, 0},
            {0.12f, 0},
            {0.1f + 0.25f * inward, -1.35f},
            {0.3f * inward, -1.7f},
            {-0.1f + 0.1f * inward, -1.45f}};
}

// An item's outline: its box with the corners cut, eight points.
std::vector<Vector2> itemOutline(Vector2 size) {
    // The points run counter-clockwise from the lower left. For an item of 1.2 by 1.2, x is 0.6
    // and cx is 0.36, so each corner is cut back by 0.24 along both edges.
    const float x = size.x / 2, y = size.y / 2, cx = x * 0.6f, cy = y * 0.6f;
    return {{-cx, -y}, {cx, -y}, {x, -cy}, {x, cy}, {cx, y}, {-cx, y}, {-x, cy}, {-x, -cy}};
}

// Everything the builders of the pieces share.
struct Kit {
    // A reference, as the camera is: a template that keeps this Kit may be called only while the
    // world and the crane's camera still exist.
    World& world;
    ToyKit pieces; // pictures in front
    ToyKit back;   // backings
    engine::Camera& cam;
};

// The object's picture on a canvas of the crane, placed through the crane's camera.
GameObject& onCraneCanvas(const ToyKit& on, engine::Camera& cam, GameObject& o, Vector2 size,
                          std::string sprite) {
    // spritePicture leaves a toyPicture on the object, which the next line relies on to set the
    // crane's camera. What comes back is the picture on the canvas, not the object.
    GameObject& shown = home::spritePicture(on, o, size, std::move(sprite));
    o.getComponent<toyPicture>()->cam = &cam;
    return shown;
}

GameObject& pictured(const Kit& k, const ToyKit& on, GameObject& o, Vector2 size, std::string sprite) {
    // The canvas picture takes a copy of the name first and the sprite renderer then takes the
    // string itself, so the two steps cannot trade places.
    onCraneCanvas(on, k.cam, o, size, sprite);
    o.addComponent<engine::SpriteRenderer>().setSprite(std::move(sprite));
    return o;
}

// A spawn: a dynamic body tagged for the claw with what it is worth.
GameObject& spawnBody(const Kit& k, std::string name, Transform* parent, Vector2 size, std::string sprite,
                      bool box) {
    GameObject& o = home::worldObject(k.world, std::move(name), parent, {});
    o.setTag(std::string(craneTags::pickUp));
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setMass(kPickUpMass);
    if (box)
        o.addComponent<engine::BoxCollider2D>().setSize(size);
    else
        o.addComponent<engine::PolygonCollider2D>().setPoints(itemOutline(size));
    auto& fab = o.addComponent<crateFab>();
    fab.rigidy = &body;
    fab.sfxHit = &platform::AudioSourceComponent::addTo(o, sfx::crateHit);
    return pictured(k, k.pieces, o, size, std::move(sprite));
}

Prefab crate(std::shared_ptr<Kit> k, std::string name, std::string sprite) {
    return [k, name, sprite](World&, Transform* parent) -> GameObject& {
        // The amount is a child of the canvas picture that spawnBody made, so it moves with the
        // crate's picture. Rocks and items come straight from spawnBody and get no such text.
        GameObject& o = spawnBody(*k, name, parent, {2, 2}, sprite, true);
        // Shrunk on the shelf, the amount comes down in size rather than spill out.
        o.getComponent<crateFab>()->texty = &ui::shrinkToFit(
            ui::outlined(ui::label(k->world, "quantity", o.getComponent<toyPicture>()->picture->transform(),
                                   {90, 50}, {0, 0}, ui::kWhiteColor, 30)),
            12);
        return o;
    };
}

// One template per item kind, showing the kind's first item in white for the game to tint.
void itemTemplates(std::shared_ptr<Kit> k, boxBuilderGame& game) {
    auto add = [&](int id) {
        // The template captures this view, so the text behind it has to last as long as the
        // template does; the map's key is a copy of its own.
        std::string_view kind = boxBuilderGame::getItemToSpawnForID(id);
        // The first id of a kind wins and later ones are skipped, so the order of the calls below
        // picks the picture.
        if (game.itemTemplates.contains(kind)) return;
        std::string sprite = "Items/" + ReturnInfo::getItemImgName(id);
        game.itemTemplates.emplace(
            std::string(kind), [k, kind, sprite](World&, Transform* parent) -> GameObject& {
                return spawnBody(*k, std::string(kind), parent, {1.2f, 1.2f}, sprite, false);
            });
    };
    // 60 goes ahead of the loop, so its kind shows item 60 even if a lower id belongs to it. When
    // the loop reaches 60 again, the kind is already taken.
    add(60);
    for (int id = 1; id <= 503; ++id)
        add(id);
}

GameObject& wallPiece(const Kit& k, std::string name, Transform& parent, Vector2 at, Vector2 size,
                      std::string sprite) {
    // The place comes in world units and is made local, so the parent must stand at kCraneAt. The
    // belt's {-11.75, 2.75} becomes {0.75, -6.75}.
    GameObject& o = home::wall(k.world, std::move(name), "Untagged", parent, at - kCraneAt.xy(), size);
    return pictured(k, k.pieces, o, size, std::move(sprite));
}

// On the back canvas the backing covers every world canvas, as the home wants. The cup game's pet
// watches on a world canvas, so there it is a sprite, under every canvas.
Prefab backing(std::shared_ptr<Kit> k, std::string name, std::string sprite, bool onScreen) {
    return [k, name, sprite, onScreen](World& world, Transform* parent) -> GameObject& {
        GameObject& o = home::worldObject(world, name, parent, {});
        GameObject& shown =
            home::worldObject(world, "picture", &o.transform(), kCameraAt.xy() - kCraneAt.xy());
        // The picture sits at the camera's place less the crane's, {0, -2.75}, which centres it in
        // the view as long as the parent stands where the crane's root does.
        if (onScreen) {
            pictured(*k, k->back, shown, kBackingSize, sprite);
            return o;
        }
        auto& drawn = shown.addComponent<engine::SpriteRenderer>();
        drawn.setSprite(sprite);
        drawn.setSize(kBackingSize);
        drawn.setSortingOrder(kBackOrder);
        return o;
    };
}

Prefab puff(std::shared_ptr<Kit> k) {
    return [k](World& world, Transform* parent) -> GameObject& {
        GameObject& o = home::worldObject(world, "puffSfx", parent, {});
        pictured(*k, k->pieces, o, kPuffSize, "Crane/puff");
        // Heard as soon as the puff appears. The source sits on the same object, so it goes with
        // the puff after half a second.
        platform::AudioSourceComponent::addTo(o, sfx::cloudPop).playOnAwake = true;
        world.destroy(o, kPuffLife);
        return o;
    };
}

// A shelf: its plank sits where the prizes glide to, off the belt's end.
Prefab shelf(std::shared_ptr<Kit> k, std::string name) {
    return [k, name](World& world, Transform* parent) -> GameObject& {
        GameObject& o = home::worldObject(world, name, parent, {});
        GameObject& plank = home::worldObject(world, "plank", &o.transform(), kPlankAt);
        const float x = kPlankSize.x / 2, y = kPlankSize.y / 2;
        plank.addComponent<engine::PolygonCollider2D>().setPoints({{-x, -y}, {x, -y}, {x, y}, {-x, y}});
        pictured(*k, k->pieces, plank, kPlankSize, "Crane/shelf");
        return o;
    };
}

// Kinematic bodies go where code moves them: gravity and the prizes that hit them do not push
// them.
engine::Rigidbody2D& kinematic(GameObject& o) {
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::RigidbodyType2D::Kinematic);
    return body;
}

void buildClaw(const Kit& k, boxBuilderGame& game, Transform& root) {
    // Starts on the same spot as the head but is not its child, so it does not follow when the
    // head moves.
    game.MoveEditor = &home::worldObject(k.world, "MoveEditor", &root, kHeadRest - kCraneAt.xy());
    GameObject& head = home::worldObject(k.world, "craneBase", &root, kHeadRest - kCraneAt.xy());
    game.craneBaseRigidy = &kinematic(head);
    pictured(k, k.pieces, head, kHeadSize, "Crane/head");

    // The cable over the head swings when the motor runs.
    GameObject& cable =
        home::worldObject(k.world, "cable", &root, kHeadRest + Vector2{0, 1.6f} - kCraneAt.xy());
    auto& cableBody = cable.addComponent<engine::Rigidbody2D>();
    // Pulled up taut, it swings back after the motor's push.
    cableBody.setGravityScale(-1);
    cableBody.setAngularDamping(1);
    pictured(k, k.pieces, cable, kCableSize, "Crane/cable");
    auto& hinge = head.addComponent<engine::HingeJoint2D>();
    hinge.setConnectedBody(&cableBody);
    // The joint is at the head's top edge, 0.5 over its centre. The cable's centre is 1.6 up and
    // the cable is 2.2 long, so its lower end, at 1.6 - 1.1 = 0.5, meets the same point.
    hinge.setAnchor({0, 0.5f});
    engine::JointMotor2D motor;
    motor.motorSpeed = kSwingSpeed;
    motor.maxMotorTorque = kSwingTorque;
    hinge.setMotor(motor);
    game.craneHJ = &hinge;

    // Each finger turns about its pivot, which the claw carries along.
    auto finger = [&](std::string name, float side, engine::Ref<engine::Rigidbody2D>& pivot,
                      engine::Ref<engine::Collider2D>& poly, int leftRight) {
        GameObject& f = home::worldObject(k.world, std::move(name), &head.transform(),
                                          {side * kPivotSpread, -kPivotDrop});
        f.setTag(std::string(craneTags::leafy));
        // Fills the game's own field through the reference. clawSend reads it back a few lines on,
        // so this has to come first.
        pivot = &kinematic(f);
        auto& shape = f.addComponent<engine::PolygonCollider2D>();
        // side is 1 on the right and -1 on the left, so its negative bends each finger towards the
        // middle.
        shape.setPoints(fingerOutline(-side));
        poly = &shape;
        auto& send = f.addComponent<clawSend>();
        send.rigidy = pivot.get();
        send.boxBuilderGameS = &game;
        send.leftRight = leftRight;
        send.hitSfx = &platform::AudioSourceComponent::addTo(f, sfx::clawHit);
        // A child of the finger, so it turns with it. Its centre is 0.85 down, half of the
        // outline's length of 1.7.
        GameObject& shown = home::worldObject(k.world, "picture", &f.transform(), {-side * 0.1f, -0.85f});
        pictured(k, k.pieces, shown, {0.45f, 1.8f}, "Crane/finger");
    };
    // The left finger's open angle turns it outwards, so it hangs on the right as seen.
    finger("leftFinger", 1, game.leftPivotArigidy, game.leftClawPoly, 1);
    finger("rightFinger", -1, game.rightPivotArigidy, game.rightClawPoly, 2);

    GameObject& zone = home::worldObject(k.world, "grabZone", &head.transform(), kGrabZoneAt);
    auto& area = zone.addComponent<engine::BoxCollider2D>();
    // Reaches from 0.1 to 1.6 under the head's centre and 0.5 to either side, inside the pivots at
    // 0.65.
    area.setSize(kGrabZoneSize);
    // As a trigger it notices what is between the fingers without pushing the prizes about.
    area.setIsTrigger(true);
    // The spawns carry the same tag, so a check by tag alone matches the zone as well.
    zone.setTag(std::string(craneTags::pickUp));
    game.sendHoldCrateS = &zone.addComponent<sendHoldCrate>();
}

void buildBelt(const Kit& k, boxBuilderGame& game, Transform& root) {
    GameObject& belt = wallPiece(k, "Conveyor", root, kBeltAt, kBeltSize, "Crane/belt");
    auto* physics = belt.getComponent<engine::BoxCollider2D>();
    physics->setSurfaceSpeed(kBeltSpeed); // clockwise: over its top to the right, off its end
    game.ConveyorPhysics = physics;
    for (auto [name, x] : {std::pair{"leftGlass", kSideLeft}, {"rightGlass", kSideRight}})
        home::wall(k.world, name, "Untagged", root, Vector2{x, kSideY} - kCraneAt.xy(), kSideSize);
    GameObject& sink = wallPiece(k, "Sink", root, kSinkAt, kSinkSize, "Crane/sink");
    sink.addComponent<ColiderCraneDestroy>();
    game.spawnItems = &home::worldObject(k.world, "spawnItems", &root, kSpawnAt - kCraneAt.xy());
    game.rewardHolder = &home::worldObject(k.world, "rewardHolder", &root, {});
    game.background = &home::worldObject(k.world, "background", &root, {});
    game.ShelfDoggo = &home::worldObject(k.world, "ShelfDoggo", &root, kShelfAt - kCraneAt.xy());
}

void buildInterface(World& world, boxBuilderGame& game, Transform& root) {
    GameObject& canvas = ui::canvas(world, "UI_Canvas", kInterfaceOrder, &root);
    game.UI_Canvas = &canvas;
    Transform& in = canvas.transform();
    game.CanvasAnimator = &canvas;
    engine::Ref<boxBuilderGame> ref = &game;

    auto& pick = ui::iconButton(world, "pickUpBtn", in, {180, 180}, {520, -240}, "Crane/pickUp");
    pick.onClick().addListener(game, [ref] { ref->onClicStartPickUpGoDown(); });
    game.pickUpBtn = &pick;
    ui::iconButton(world, "closeCrane", in, {96, 96}, {-480, 290}, "icon_close")
        .onClick()
        .addListener(game, [ref] { ref->onClickStopGame(); });
    game.tryTimesText =
        &ui::outlined(ui::label(world, "tryTimesText", in, {140, 70}, {-120, 300}, ui::kWhiteColor, 44));
    engine::Slider& gauge = ui::levelBar(world, "fuelSlider", in, {300, 40}, {110, 300});
    gauge.setMaxValue(5);
    gauge.setWholeNumbers(true);
    game.fuelSlider = &gauge;
    game.fuelSliderFill =
        gauge.gameObject().transform().find("Fill")->gameObject().getComponent<engine::Image>();

    GameObject& hold = ui::framed(world, "CountHoldTime", in, {160, 130}, {520, -60}, "textBacking");
    ui::withFade(hold, 0.3f, true);
    game.countHoldText =
        &ui::label(world, "countHoldText", hold.transform(), {120, 90}, {}, ui::kInkColor, 60);
    hold.setActive(false);
    game.CountHoldTime = &hold;

    GameObject& offer = ui::framed(world, "TryAgainAd_NOFF", in, {600, 380}, {}, "windowAd");
    game.watchAdText =
        &ui::label(world, "watchAdText", offer.transform(), {540, 150}, {0, 40}, ui::kInkColor, 34);
    // Makes one answer of the offer. Its label starts empty and is handed back through caption for
    // the game to fill. The listener keeps the member function by value, because it runs long
    // after this call has ended.
    auto button = [&](std::string name, float x, std::string sprite, engine::Ref<engine::Text>& caption,
                      void (boxBuilderGame::*answer)()) {
        engine::Button& b = ui::pictogramButton(world, std::move(name), offer.transform(), {240, 90},
                                                {x, -120}, ui::kBlueColor, "", std::move(sprite));
        b.onClick().addListener(game, [ref, answer] { (ref.get()->*answer)(); });
        caption = b.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
    };
    button("yesWatchAd", -135, "btnYes", game.yesText, &boxBuilderGame::onYesWatchAdd);
    button("noWatchAd", 135, "btnClose", game.noText, &boxBuilderGame::onCloseWatchAdd);
    offer.setActive(false);
    game.TryAgainAd_NOFF = &offer;
}

} // namespace

Prefab craneGame(Prefab noInternetFab) {
    // The template can be called more than once: a call makes a root, a Kit and a game of its own,
    // and noInternetFab is kept by copy.
    return [noInternetFab](World& world, Transform* parent) -> GameObject& {
        GameObject& root = world.createObject("BoxBuilderGame", parent);
        // Built switched off: the game meets its pieces when it first comes on.
        root.setActive(false);
        // Set in world units, so the crane lands here whatever parent it is given.
        root.transform().setPosition(kCraneAt);
        GameObject& camObject = home::worldObject(world, std::string(kCameraName), &root.transform(), {});
        camObject.transform().setPosition(kCameraAt);
        auto& cam = camObject.addComponent<engine::Camera>();
        cam.setOrthographicSize(kCameraSize);
        GameObject& back = ui::canvas(world, "CraneBacking", kBackOrder, &root.transform());
        GameObject& front = ui::canvas(world, std::string(kFrontCanvas), kPiecesOrder, &root.transform());
        auto k = std::make_shared<Kit>(
            Kit{world, ToyKit{world, front.transform()}, ToyKit{world, back.transform()}, cam});

        auto& game = root.addComponent<boxBuilderGame>();
        buildClaw(*k, game, root.transform());
        buildBelt(*k, game, root.transform());
        buildInterface(world, game, root.transform());
        game.noInternetFab = noInternetFab;
        game.puffSfx = puff(k);
        game.craneStartSfx = &platform::AudioSourceComponent::addTo(root, sfx::craneStart);
        game.craneLoopSfx = &platform::AudioSourceComponent::addTo(root, sfx::craneLoop, true);
        game.craneStopSfx = &platform::AudioSourceComponent::addTo(root, sfx::craneStop);
        game.crateFab = crate(k, "crate", "Crane/crate");
        game.CrateXp = crate(k, "crateXp", "Crane/crateXp");
        game.fuel = crate(k, "fuel", "Crane/fuelCan");
        // A rock shows no amount, so it skips crate() and takes spawnBody with the cut outline.
        game.rock = [k](World&, Transform* parent) -> GameObject& {
            return spawnBody(*k, "rock", parent, {2.5f, 2.2f}, "Crane/rock", false);
        };
        itemTemplates(k, game);
        game.MainActivityBacking = backing(k, "MainActivityBacking", "Crane/backingHome", true);
        game.CupGameBacking = backing(k, "CupGameBacking", "Crane/backingCup", false);
        game.MainActivityShelf = shelf(k, "MainActivityShelf");
        game.CupgameShelf = shelf(k, "CupgameShelf");
        return root;
    };
}

// Shows an object on the front canvas of a crane that is already built. The crane has to be a root
// made by craneGame, since the canvas and the camera are looked up by name among its children and
// used at once. Unlike pictured(), it adds no sprite renderer and returns the canvas picture.
GameObject& craneFrontPicture(GameObject& crane, GameObject& of, Vector2 size, std::string sprite) {
    Transform& front = *crane.transform().find(kFrontCanvas);
    auto& cam = *crane.transform().find(kCameraName)->gameObject().getComponent<engine::Camera>();
    return onCraneCanvas(ToyKit{crane.world(), front}, cam, of, size, std::move(sprite));
}

} // namespace paw::scenes
