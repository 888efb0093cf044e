#include "scenes/home/rewards/HomeEventGames.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/ToyParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/switches/activateObjectOnEnable.hpp"
#include "game/core/behaviours/objects/switches/disableOnDisable.hpp"
#include "game/minigames/MinigameLayer.hpp"
#include "game/minigames/SheepCountSleep.hpp"
#include "game/minigames/SnailsLogic.hpp"
#include "game/minigames/sheepWolfLogic.hpp"
#include "game/minigames/snailMoveLogic.hpp"
#include "game/minigames/snailOnTouch.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>

namespace paw::scenes::home {

namespace {

using engine::AnimationClip;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using Builder = engine::AnimatorController::Builder;

// The games' worlds are laid out in the screen's 1280x720 units: the main camera shows ten world
// units over the 720.
constexpr float kScreenUnit = 10.0f / 720;

// Sheep: where they appear, the floor they bounce on and the bucket, all between the home's button
// columns, below its top row and above the room arrows.
constexpr float kSheepTop = 200, kSheepMid = 5, kSheepSpread = 165, kFloorY = -200;
constexpr Vector2 kSheepSize{110, 80}, kBucketAt{165, -150}, kBucketSize{120, 120};
constexpr float kSheepBounce = 0.6f;
// The first sheep drops a moment after the start; a counted one lands this far above the bucket's
// middle, in sight over its rim.
constexpr float kFirstSheepAfter = 0.5f, kBucketTargetAbove = 35;

// Snails: the twelve places span a wider garden than ours, so their ground is drawn smaller, its
// origin moved right and up, and every ground line lies on the lawn between the buttons the garden
// keeps. The basket stands above every line, so a snail let go over it falls in. The ten to pick
// are all the garden gets. The five crawls' speeds are in screen units a second.
constexpr float kSnailGround = 0.55f;
constexpr Vector2 kSnailOrigin{95, 50};
constexpr Vector2 kSnailSize{130, 95}, kBasketAt{-60, 105}, kBasketSize{190, 150};
constexpr int kExtraSnails = 0;
constexpr float kCrawlSpeeds[snailMoveLogic::crawls] = {-14, -7, 0, 7, 14};

constexpr Vector2 kClockAt{10, 265}, kClockSize{300, 30}, kSnailTitleAt{-130, 225};
constexpr int kCounterFont = 48;

// A picture that only shows: presses go on to what lies under it.
GameObject& seenOnly(GameObject& o) {
    o.getComponent<engine::Image>()->setRaycastTarget(false);
    return o;
}
GameObject& shown(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at, std::string sprite) {
    return seenOnly(ui::withPicture(ui::box(world, std::move(name), parent, size, at), std::move(sprite)));
}

// The count still to go, beside its bucket or basket, clear of what falls into it.
engine::Text& counter(World& world, std::string name, Transform& holder, Vector2 at) {
    return ui::outlined(ui::label(world, std::move(name), holder, {100, 60}, at, ui::kWhiteColor, kCounterFont));
}

void heading(World& world, Transform& parent, Vector2 at, std::string caption) {
    ui::outlined(ui::label(world, "title", parent, {360, 50}, at, ui::kWhiteColor, 30)).setText(std::move(caption));
}

// "in" grows the picture, "out" shrinks it away.
engine::Animator& bucketStates(GameObject& o, std::string first) {
    Builder b;
    b.state("hidden", AnimationClip("hidden", 1, true).scale({{0, {0, 0, 1}}, {1, {0, 0, 1}}}))
        .state("in", AnimationClip("in", 0.3f).scale({{0, {0, 0, 1}}, {1, Vector3::one()}}))
        .state("shown", 1, true)
        .state("out", AnimationClip("out", 0.3f).scale({{0, Vector3::one()}, {1, {0, 0, 1}}}))
        .transition("in", "shown")
        .atEnd()
        .transitionFromAny("in")
        .onTrigger("in")
        .transitionFromAny("out")
        .onTrigger("out")
        .defaultState(std::move(first));
    return o.addComponent<engine::Animator>(b.build());
}

// The round's clock: a bar that empties over 3.5 s at speed 1.
engine::Animator& clock(World& world, Transform& in, Vector2 at) {
    GameObject& track = shown(world, "clockTrack", in, kClockSize, at, "barTrack");
    shown(world, "clockFace", track.transform(), {56, 56}, {-kClockSize.x / 2 - 40, 0}, "Events/clock");
    GameObject& fill = shown(world, "radialFill", track.transform(), kClockSize, {}, "barFill");
    fill.getComponent<engine::Image>()->setColor(ui::kGreenColor);
    const Vector3 empty{0, 1, 1}, full = Vector3::one();
    Builder b;
    b.state("full", AnimationClip("full", 1, true).scale({{0, full}, {1, full}}))
        .state("radialFill", AnimationClip("radialFill", 3.5f).scale({{0, full}, {1, empty}}))
        .state("empty", AnimationClip("empty", 1, true).scale({{0, empty}, {1, empty}}))
        .floatParameter("Speed", 1)
        .transition("radialFill", "empty")
        .atEnd()
        .transitionFromAny("radialFill")
        .onTrigger("touch")
        .transitionFromAny("full")
        .onTrigger("restart")
        .transitionFromAny("full")
        .onTrigger("in")
        .transitionFromAny("empty")
        .onTrigger("out");
    return fill.addComponent<engine::Animator>(b.build());
}

GameObject& onGamesLayer(GameObject& o) {
    o.setLayer(minigameLayer);
    return o;
}

// A world root in screen units, live while the game's panel shows.
GameObject& worldRoot(World& world, std::string name, float unit, GameObject& panel) {
    GameObject& root = world.createObject(std::move(name));
    root.transform().setLocalScale({unit, unit, 1});
    for (int other = 0; other < engine::PhysicsWorld2D::layerCount; ++other)
        if (other != minigameLayer) world.physics().ignoreLayerCollision(minigameLayer, other);
    root.setActive(false);
    panel.addComponent<activateObjectOnEnable>().activateThisObject = &root;
    panel.addComponent<disableOnDisable>().disableThisObject = &root;
    return root;
}

// A sheep or a wolf: a root, and under it the body that falls, bounces and is tapped.
GameObject& creature(const ToyKit& kit, SheepCountSleep& game, Transform& holder, Transform& bucket, bool isWolf) {
    const std::string kind = isWolf ? "wolf" : "sheep";
    const float x = kSheepMid + engine::Random::range(-kSheepSpread, kSheepSpread);
    GameObject& root = worldObject(kit.world, kind, &holder, {x, kSheepTop});
    // Off while it is wired: the game brings it on once every reference is set.
    root.setActive(false);
    GameObject& body = onGamesLayer(worldObject(kit.world, kind + "Body", &root.transform(), {}));
    body.setTag(isWolf ? sheepWolfLogic::wolfTag : sheepWolfLogic::sheepTag);
    auto& rigid = body.addComponent<engine::Rigidbody2D>();
    rigid.setBodyType(engine::RigidbodyType2D::Kinematic);
    rigid.setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    auto& shape = body.addComponent<engine::PolygonCollider2D>();
    const Vector2 h = kSheepSize / 2;
    shape.setPoints({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
    shape.setMaterial({.friction = 0.4f, .bounciness = kSheepBounce});
    GameObject& look = picture(kit, body, kSheepSize, engine::Color::clear());
    GameObject& image = seenOnly(ui::withPicture(ui::fill(kit.world, "image", look.transform()),
                                                 isWolf ? "Events/wolf" : "Events/sheep"));
    auto& logic = body.addComponent<sheepWolfLogic>();
    logic.isWolf = isWolf;
    logic.rigidy = &rigid;
    logic.picture = &image;
    logic.sheepCountSleep = &game;
    logic.endPositionLerpSheep = &bucket;
    const Vector3 squashed{1.15f, 0.85f, 1}, tiny{0.2f, 0.2f, 1};
    Builder b;
    b.state("fall", 1, true)
        .floatParameter("Speed", 1)
        .state("shrink", AnimationClip("shrink", 0.3f).scale({{0, squashed}, {1, Vector3::one()}}))
        .state("two", AnimationClip("two", 0.4f).scale({{0, Vector3::one()}, {1, tiny}}).activeAt(1, false))
        .transition("shrink", "fall")
        .atEnd()
        .transitionFromAny("shrink")
        .onTrigger("shrink")
        .transitionFromAny("two")
        .onTrigger("two");
    logic.animator = &body.addComponent<engine::Animator>(b.build());
    GameObject& poof = seenOnly(ui::withPicture(ui::fill(kit.world, "poof", look.transform()), "Care/burst"));
    poof.setActive(false);
    logic.sfxPoof = &poof;
    auto& magic = body.addComponent<platform::AudioSourceComponent>();
    magic.setClip(platform::AudioSourceComponent::loadClip("magicPoofSfx"));
    logic.sfxMagic = &magic;
    return root;
}

// A snail: a root, and under it the moving part that crawls, is held and falls.
GameObject& snail(const ToyKit& kit, Transform& holder, Transform& basket) {
    GameObject& root = worldObject(kit.world, "snail", &holder, {});
    // Off while it is wired: the game brings it on once every reference is set.
    root.setActive(false);
    GameObject& moving = onGamesLayer(worldObject(kit.world, "snailMove", &root.transform(), {}));
    moving.setTag(snailOnTouch::rockTag);
    auto& rigid = moving.addComponent<engine::Rigidbody2D>();
    rigid.setBodyType(engine::RigidbodyType2D::Kinematic);
    auto& box = moving.addComponent<engine::BoxCollider2D>();
    box.setSize(kSnailSize);
    auto& feel = moving.addComponent<engine::CircleCollider2D>();
    feel.setRadius(kSnailSize.y / 2);
    feel.setIsTrigger(true);
    spritePicture(kit, moving, kSnailSize, "Events/snail");
    auto& move = moving.addComponent<snailMoveLogic>();
    move.rigidy = &rigid;
    move.boxyC = &box;
    engine::Ref<engine::Rigidbody2D> body = &rigid;
    Builder crawl;
    crawl.state("still", 1, true);
    for (int i = 0; i < snailMoveLogic::crawls; ++i) {
        const std::string name = std::to_string(i + 1);
        const float speed = kCrawlSpeeds[i] * kScreenUnit * kSnailGround;
        crawl.state(name, 1, true).onEnter([body, speed](engine::Animator&, const std::string&) {
            if (body && body->isKinematic()) body->setVelocity({speed, 0});
        });
    }
    for (int i = 1; i <= snailMoveLogic::crawls; ++i)
        crawl.transitionFromAny(std::to_string(i)).onTrigger(std::to_string(i));
    move.animy = &moving.addComponent<engine::Animator>(crawl.build());
    Builder looks;
    looks.state("crawl", 1, true)
        .state("small", AnimationClip("small", 0.4f).scale({{0, Vector3::one()}, {1, {0.6f, 0.6f, 1}}}))
        .state("gone", AnimationClip("gone", 0.4f).scale({{0, Vector3::one()}, {1, {0, 0, 1}}}))
        .transitionFromAny("small")
        .onTrigger("small")
        .transitionFromAny("gone")
        .onTrigger("gone");
    move.ThisAnimy = &moving.addComponent<engine::Animator>(looks.build());
    auto& touch = moving.addComponent<snailOnTouch>();
    touch.snailMoveS = &move;
    touch.pickedSnailsTrans = &basket;
    return root;
}

} // namespace

SheepCountSleep& buildSheepGame(World& world, Transform& in, RandomEventsLogic& events, MainButtonsLogic& hub) {
    GameObject& panel = ui::fill(world, "SheepCountSleep", in);
    panel.setActive(false);
    GameObject& root = worldRoot(world, "SheepCountWorld", kScreenUnit, panel);
    auto& game = panel.addComponent<SheepCountSleep>();
    game.animatorClock = &clock(world, panel.transform(), kClockAt);
    GameObject& bucket = shown(world, "bucket", panel.transform(), kBucketSize, kBucketAt, "Events/bucket");
    game.bucketAnimy = &bucketStates(bucket, "hidden");
    game.counterText = &counter(world, "counterText", bucket.transform(), {-100, -20});
    game.timesToTryTxt = &ui::outlined(ui::label(world, "timesToTryTxt", panel.transform(), {60, 40},
                                                 kClockAt + Vector2{kClockSize.x / 2 + 40, 0}, ui::kWhiteColor, 28));
    // In front of the bucket: a counted sheep shows as it goes in.
    GameObject& creatures = ui::fill(world, "sheepPictures", panel.transform());
    const ToyKit kit{world, creatures.transform()};
    onGamesLayer(wall(world, "Floor", sheepWolfLogic::floorTag, root.transform(), {0, kFloorY - 50}, {1800, 100}));
    GameObject& sheepsCollect = worldObject(world, "sheepsCollect", &root.transform(), {});
    GameObject& wolfCollect = worldObject(world, "wolfCollect", &root.transform(), {});
    GameObject& target = worldObject(world, "bucketTarget", &root.transform(), kBucketAt + Vector2{0, kBucketTargetAbove});

    game.randomEventsLogicS = &events;
    game.generateSheepIntervalTime = kFirstSheepAfter;
    game.dogPlayLogicS = hub.dogPlayLogicS;
    game.ActivitesButton = hub.activitesBtn;
    game.sheepsCollect = &sheepsCollect;
    game.wolfCollect = &wolfCollect;
    engine::Ref<SheepCountSleep> ref = &game;
    engine::Ref<Transform> bucketTarget = &target.transform();
    for (bool isWolf : {false, true})
        (isWolf ? game.wolf : game.sheep) = [kit, ref, bucketTarget, isWolf](World&, Transform& holder) -> GameObject& {
            return creature(kit, *ref, holder, *bucketTarget, isWolf);
        };

    engine::Button& start = ui::button(world, "startBtn", panel.transform(), {240, 90}, {kSheepMid, 0}, ui::kGreenColor,
                                       homeCaption("Start"), 34);
    start.onClick().addListener(game, [ref] { ref->onStartGameClick(); });
    game.startBtn = &start.gameObject();
    heading(world, start.transform(), {0, 85}, homeCaption("Count the sheep!"));
    game.sheepSound = &platform::AudioSourceComponent::addTo(panel, "XpPickUp");
    game.failSound = &platform::AudioSourceComponent::addTo(panel, "Fail");
    return game;
}

SnailsLogic& buildSnailGame(World& world, Transform& in, RandomEventsLogic& events) {
    GameObject& panel = ui::fill(world, "SnailsLogic", in);
    panel.setActive(false);
    GameObject& root = worldRoot(world, "SnailsWorld", kScreenUnit * kSnailGround, panel);
    GameObject& crawling = worldObject(world, "parentSet", &root.transform(), {});
    root.transform().setLocalPosition({kSnailOrigin.x * kScreenUnit, kSnailOrigin.y * kScreenUnit, 0});
    const Vector2 basketAt = (kBasketAt - kSnailOrigin) / kSnailGround, basketSize = kBasketSize / kSnailGround;
    GameObject& picked = worldObject(world, "pickedParentSet", &root.transform(), basketAt);
    GameObject& leafy =
        onGamesLayer(wall(world, "basketLeafy", snailOnTouch::basketTag, root.transform(), basketAt, basketSize));
    leafy.getComponent<engine::BoxCollider2D>()->setIsTrigger(true);
    onGamesLayer(wall(world, "basketBottom", "Untagged", root.transform(), basketAt - Vector2{0, basketSize.y / 2},
                      {basketSize.x, 20}));

    auto& game = panel.addComponent<SnailsLogic>();
    game.randomEventsLogicS = &events;
    game.extraSnailsGenerat = kExtraSnails;
    heading(world, panel.transform(), kSnailTitleAt, homeCaption("Pick the snails!"));
    game.timeAnimy = &clock(world, panel.transform(), kClockAt);
    game.timerClockACT = &game.timeAnimy->transform().parent()->gameObject();
    GameObject& basketLook = shown(world, "basket", panel.transform(), kBasketSize, kBasketAt, "Events/basket");
    game.basketAnimy = &bucketStates(basketLook, "shown");
    game.textPicked = &counter(world, "textPicked", basketLook.transform(), {150, 0});
    // In front of the basket: a carried snail shows on its way in.
    GameObject& pictures = ui::fill(world, "snailPictures", panel.transform());
    const ToyKit kit{world, pictures.transform()};
    game.parentSet = &crawling.transform();
    game.pickedParentSet = &picked.transform();
    engine::Ref<Transform> basket = &picked.transform();
    game.snail = [kit, basket](World&, Transform& holder) -> GameObject& { return snail(kit, holder, *basket); };

    return game;
}

} // namespace paw::scenes::home
