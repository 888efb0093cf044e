/*
 * Builds the walk's world in scene units and fills the fields of one RealWalkLogic. buildWalkReal
 * keeps that object inactive while the park, ground, pickup factories, collector, pet video and
 * the screen from buildWalkScreen are attached, and switches it on as the last step, so it does
 * not start with links still unset. Coins, XP and ribbons are not made here: the walk gets
 * factories that build one inactive object per call. The sun, its rays, the trees and the music
 * share one controller shape and answer to the same two triggers.
 */
#include "scenes/walk/WalkReal.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "game/vehicle/walk/autoPickCoins.hpp"
#include "game/vehicle/walk/coinOnTouchWalkR.hpp"
#include "game/vehicle/walk/walkVideoLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/common/UiParts.hpp"

#include <memory>
#include <string>

namespace paw::scenes::walk {

namespace {
using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// The world is 20 units high, 11.25 wide on a phone standing up.
constexpr float kCameraSize = 10;
constexpr Vector3 kCameraAt{0, 0, -10};
constexpr int kSkyOrder = -30, kLandOrder = -20, kPickupOrder = 5, kZaruOrder = 8;
// Pickups start above the screen's top, across its width, and drift down slowly enough to catch.
constexpr float kPickupTop = 11, kPickupSpread = 4.3f, kPickupGravity = 0.15f, kPickupDrag = 0.8f;
constexpr float kPickupSize = 1.3f;
constexpr float kGroundTop = -7.5f;
constexpr Vector3 kPileAt{3.6f, -6.6f, 0};
// The end point falls on the ribbon icon of the walk's screen. On a 9:16 phone 1280 canvas units
// cover 20 world units, 64 each, so (-4.3, 8.4) lands near (-275, 538), inside the 80 by 80 icon
// centred on (-300, 570).
constexpr Vector3 kRibbonAt{0, 9, 0}, kRibbonEnd{-4.3f, 8.4f, 0};
constexpr Vector3 kPetAt{0, -3.2f, 0};
// Turns canvas units into world units: the 640 by 360 video becomes 11.2 by 6.3, just inside the
// screen's width of 11.25.
constexpr float kPetScale = 0.0175f;
constexpr Vector2 kPetVideo{640, 360};
// One sweep is exactly one screen width. The tree spacing in park() depends on this, so change
// them together.
constexpr float kLandSweep = 11.25f, kLandSeconds = 6;

GameObject& sprite(World& world, std::string name, Transform* parent, std::string picture, Vector2 size,
                   Vector3 at, int order) {
    GameObject& o = world.createObject(std::move(name), parent);
    o.transform().setLocalPosition(at);
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.setSprite(std::move(picture));
    r.setSize(size);
    r.setSortingOrder(order);
    return o;
}

// "walk" starts a loop, "stop" rests; `walking` is the loop's clip.
std::shared_ptr<const AnimatorController> walkAndStop(AnimationClip walking) {
    // The state is named "walking" whatever the clip's own name is, so one pair of triggers fits
    // any clip passed in. "resting" has no clip and moves nothing.
    return AnimatorController::Builder()
        .state("resting", 1, true)
        .state("walking", std::move(walking))
        .transitionFromAny("walking")
        .onTrigger("walk")
        .transitionFromAny("resting")
        .onTrigger("stop")
        .build();
}

// The trees on the horizon pass by while the player walks.
void park(World& world, RealWalkLogic& walk) {
    // The product runs left to right in float, so 16 / 9 is not cut down to 1. The picture is
    // about 35.6 by 20 units, far wider than the upright screen.
    sprite(world, "park", nullptr, "Rooms/outdoors", {kCameraSize * 2 * 16 / 9, kCameraSize * 2}, {0, 0, 0},
           kSkyOrder);
    GameObject& sun = sprite(world, "sun", nullptr, "Walk/sun", {2.4f, 2.4f}, {3.4f, 7.4f, 0}, kSkyOrder + 1);
    AnimationClip shine("shine", 2, true);
    // Key times run from 0 to 1 over the clip's length, here 2 seconds. The last key equals the
    // first, so the loop has no jump.
    shine.scale({{0, {1, 1, 1}}, {0.5f, {1.12f, 1.12f, 1}}, {1, {1, 1, 1}}});
    walk.sunAnimator = &sun.addComponent<engine::Animator>(walkAndStop(std::move(shine)));
    GameObject& land = world.createObject("land");
    AnimationClip pass("pass", kLandSeconds, true);
    // Trees stand 11.25 / 3 = 3.75 apart, starting at x = -3.8. After one sweep the fourth tree,
    // which began at 7.45, stands at -3.8 where the first began, so the jump back to 0 does not
    // show. The speed is 11.25 / 6, about 1.9 units a second.
    pass.position({{0, {0, 0, 0}}, {1, {-kLandSweep, 0, 0}}});
    walk.landAnimator = &land.addComponent<engine::Animator>(walkAndStop(std::move(pass)));
    // Two screens of trees, so the second has come in when the first has gone.
    for (int i = 0; i < 6; ++i)
        sprite(world, "tree" + std::to_string(i + 1), &land.transform(), "Walk/tree", {2.6f, 2.6f},
               {-3.8f + static_cast<float>(i) * kLandSweep / 3, 1.2f, 0}, kLandOrder);
    sprite(world, "path", nullptr, "Walk/path", {12, 3}, {0, kGroundTop - 1, 0}, kLandOrder + 1);
}

// A coin or XP pickup, somewhere along the top.
engine::Prefab pickup(std::string tag, std::string picture, RealWalkLogic& walk, engine::Camera& camera,
                      GameObject& ground, GameObject& pile) {
    // The tag and picture are copied because the factory outlives this call. The rest is held by
    // reference and must stay in the world as long as pickups are made. A tag other than coinTag
    // gives an object named "xpWalk".
    return [tag, picture, &walk, &camera, &ground, &pile](World& w, Transform* parent) -> GameObject& {
        const bool coin = tag == RealWalkLogic::coinTag;
        // The farthest centre, 4.3, plus half a pickup, 0.65, is 4.95, inside the screen's half
        // width of 5.625. At y = 11 the lower edge is at 10.35, still above the screen's top at
        // 10.
        const float x = engine::Random::range(-kPickupSpread, kPickupSpread);
        GameObject& p = sprite(w, coin ? "coinWalk" : "xpWalk", parent, picture, {kPickupSize, kPickupSize},
                               {x, kPickupTop, 0}, kPickupOrder);
        p.setTag(tag);
        auto& body = p.addComponent<engine::Rigidbody2D>();
        body.setGravityScale(kPickupGravity);
        body.setLinearDamping(kPickupDrag);
        auto& circle = p.addComponent<engine::CircleCollider2D>();
        circle.setRadius(kPickupSize / 2);
        auto& touch = p.addComponent<coinOnTouchWalkR>();
        // Looked up on each call, so the ground needs its collider before the first pickup is
        // made. Asking for Collider2D finds the box through its base class.
        touch.groundCollider = ground.getComponent<engine::Collider2D>();
        touch.coinCollider = &circle;
        // Pickups get the coin pile as their end point, although RealWalkLogic has a field of the
        // same name that holds the ribbon's.
        touch.endPositionLerpRib = &pile;
        touch.extraHeight = 0.4f;
        touch.lerpSpeed = 0.6f;
        touch.force = 30;
        touch.cam = &camera;
        touch.realWalkLogic = &walk;
        touch.coinSfx = &platform::AudioSourceComponent::addTo(p, sfx::coinPickUp);
        p.setActive(false);
        return p;
    };
}

engine::Prefab ribbon() {
    // The ribbon has no collider, so the ground does not stop it. The object comes back inactive
    // and its animator disabled, and each has to be switched on separately.
    return [](World& w, Transform* parent) -> GameObject& {
        GameObject& r = sprite(w, "ribbonWalk", parent, "Walk/ribbon", {1.6f, 1.6f}, kRibbonAt, kPickupOrder);
        r.addComponent<engine::Rigidbody2D>().setGravityScale(kPickupGravity);
        auto& spin = r.addComponent<engine::Animator>(
            AnimatorController::Builder()
                .state("fly", AnimationClip("fly", 0.6f, true)
                                  .scale({{0, {1, 1, 1}}, {0.5f, {1.3f, 1.3f, 1}}, {1, {1, 1, 1}}}))
                .build());
        spin.setEnabled(false);
        r.setActive(false);
        return r;
    };
}

// Zaru sweeps across the walk taking what it meets, until it has had its share.
void collector(World& world, RealWalkLogic& walk) {
    GameObject& c = world.createObject("zaruToolCollectCoins");
    c.transform().setPosition({0, 2.5f, 0});
    // A kinematic body is not pulled by gravity, so the sweep clip alone sets its place. The
    // trigger box reports what it meets without pushing it.
    auto& body = c.addComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::RigidbodyType2D::Kinematic);
    auto& box = c.addComponent<engine::BoxCollider2D>();
    box.setSize({2.6f, 2.6f});
    box.setIsTrigger(true);
    AnimationClip sweep("sweep", 6, true);
    // The clip writes the whole position, so its y repeats the 2.5 set above. It covers 7.6 units
    // in 3 seconds, about 2.5 a second. At either end the box reaches 3.8 + 1.3 = 5.1, past the
    // farthest pickup centre at 4.3.
    sweep.position({{0, {-3.8f, 2.5f, 0}}, {0.5f, {3.8f, 2.5f, 0}}, {1, {-3.8f, 2.5f, 0}}});
    auto& moves = c.addComponent<engine::Animator>(
        AnimatorController::Builder().state("sweep", std::move(sweep)).trigger("throw").build());
    // The picture is a child of the collector, so the "pick" clip swells the picture alone and the
    // trigger box keeps its size.
    GameObject& zaru =
        sprite(world, "zaruCollector", &c.transform(), "zaruFly", {2.6f, 2.6f}, {}, kZaruOrder);
    AnimationClip pick("pick", 0.3f);
    pick.scale({{0, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1}}, {1, {1, 1, 1}}});
    auto& zaruMoves = zaru.addComponent<engine::Animator>(AnimatorController::Builder()
                                                              .state("fly", 1, true)
                                                              .state("pick", std::move(pick))
                                                              .transitionFromAny("pick")
                                                              .onTrigger("pick")
                                                              .transition("pick", "fly")
                                                              .atEnd()
                                                              .build());
    auto& picker = c.addComponent<autoPickCoins>();
    picker.collectorAnimator = &moves;
    picker.zaruAnimator = &zaruMoves;
    c.setActive(false);
    walk.zaruToolCollectCoins = &c;
}

walkVideoLogic& pet(World& world, RealWalkLogic& walk, engine::Camera& camera) {
    GameObject& petCanvas = ui::canvas(world, "PetWalkCanvas", 0);
    auto& canvas = *petCanvas.getComponent<engine::Canvas>();
    // World space puts the video among the sprites: order 0 lies over the trees and the path and
    // under the pickups at 5.
    canvas.setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.setWorldCamera(&camera);
    petCanvas.transform().setPosition(kPetAt);
    petCanvas.transform().setLocalScale({kPetScale, kPetScale, 1});
    GameObject& surface = ui::box(world, "Background_Player", petCanvas.transform(), kPetVideo);
    auto& frames = surface.addComponent<engine::VideoSurface>();
    // Keying out the video's backdrop lets the park show around the pet.
    frames.chromaKey = true;
    surface.setActive(false);
    auto& video = walk.gameObject().addComponent<walkVideoLogic>();
    video.videoSurface = &frames;
    video.videoBackgroundMesh = &surface;
    video.audioPlayer = &walk.gameObject().addComponent<platform::AudioSourceComponent>();
    walk.walkVidLogic = &video;
    return video;
}
} // namespace

void buildWalkReal(World& world) {
    GameObject& cameraObject = ui::mainCamera(world);
    cameraObject.transform().setPosition(kCameraAt);
    auto& camera = *cameraObject.getComponent<engine::Camera>();
    camera.setOrthographicSize(kCameraSize);
    GameObject& logic = world.createObject("RealWalkLogic");
    logic.setActive(false);
    auto& walk = logic.addComponent<RealWalkLogic>();
    park(world, walk);
    walk.intervalRibbonSec = 60;
    walk.fallSpeedInSecondsRib = 3;
    walk.lerpSpeed = 1.5f;
    walk.generateCoinsInFirstMin = true;
    // Just past the screen's bottom, as the screen is 20 high.
    walk.pickupsGoneBelow = 12;
    walk.walkingSound = &platform::AudioSourceComponent::addTo(logic, sfx::walkSteps, true);
    // The music clip has no keys, so this animator moves nothing and only carries the walking or
    // resting state.
    walk.musicAnimator = &logic.addComponent<engine::Animator>(walkAndStop(AnimationClip("music", 1, true)));
    GameObject& rays = sprite(world, "sunRays", nullptr, "Walk/sunRays", {4, 4}, {3.4f, 7.4f, 0}, kSkyOrder);
    AnimationClip glow("glow", 3, true);
    glow.alpha({{0, 0.4f}, {0.5f, 1}, {1, 0.4f}});
    walk.sunRaysAnimator = &rays.addComponent<engine::Animator>(walkAndStop(std::move(glow)));
    GameObject& prints = sprite(world, "walkParticles", nullptr, "Walk/pawPrints", {1.4f, 1.4f},
                                {-3.6f, -6.4f, 0}, kLandOrder + 2);
    prints.setActive(false);
    walk.particles = &prints;

    GameObject& ground = world.createObject("walkGround");
    ground.transform().setPosition({0, kGroundTop - 0.5f, 0});
    // A centre at -8 and a height of 1 put the top edge at kGroundTop, -7.5. A pickup of radius
    // 0.65 lying on it has its centre at -6.85.
    ground.addComponent<engine::BoxCollider2D>().setSize({40, 1});
    GameObject& pile = world.createObject("coinPile");
    pile.transform().setPosition(kPileAt);
    walk.CoinGeneratorTrans = &world.createObject("CoinGeneratorTrans");
    walk.TimeCheckGeneratorTrans = &world.createObject("TimeCheckGeneratorTrans");
    walk.CoinTempl = pickup(std::string(RealWalkLogic::coinTag), "Items/coin2", walk, camera, ground, pile);
    walk.xPtempl = pickup(std::string(RealWalkLogic::xpTag), "xp1", walk, camera, ground, pile);
    walk.ribbonTempl = ribbon();
    GameObject& ribbonEnd = world.createObject("endPositionLerpRib");
    ribbonEnd.transform().setPosition(kRibbonEnd);
    walk.endPositionLerpRib = &ribbonEnd;
    GameObject& hand =
        sprite(world, "helpHandCoin", &logic.transform(), "hand", {1.4f, 1.4f}, {}, kZaruOrder);
    hand.setActive(false);
    walk.helpHandCoin = &hand;
    // Has to run before buildWalkScreen, which reaches through walk.zaruToolCollectCoins to finish
    // wiring the collector.
    collector(world, walk);

    walkVideoLogic& video = pet(world, walk, camera);
    buildWalkScreen(world, walk, video);
    logic.setActive(true);
}

} // namespace paw::scenes::walk
