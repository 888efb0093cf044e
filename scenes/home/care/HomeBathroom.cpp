/*
 * Builds the bathroom's play area: zones over the pet's body and mouth, ticks and fleas, the
 * sponge and shower with their bubbles, and the toothbrush with its foam. One Bathroom value
 * carries the shared references to the helper builders. These write the finished tools back into
 * the bathroom's logic, the kitchen's hint and the mini-game stopper, where the last two may be
 * absent. The tools start hidden, and the shelf is linked last because it needs the sponge that
 * buildShower leaves in the hub.
 */
#include "scenes/home/care/HomeBathroom.hpp"

#include "scenes/common/UiParts.hpp"
#include "scenes/home/care/HomeBathroomParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/moveShower.hpp"
#include "game/care/bathroom/moveSponge.hpp"
#include "game/care/bathroom/moveTooth.hpp"
#include "game/care/bathroom/startAnimatorsBubbles.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/shelf/itemOnClickLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <algorithm>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// In front of the pet video (-10), behind the home's buttons; the kitchen's play area (-8) is
// hidden while the bathroom plays.
constexpr int kBathroomOrder = -7;
// The pet as the video shows it: its body and its mouth.
constexpr Vector2 kBodyAt{-11.8f, 6.8f}, kBodySize{10, 6.8f};
constexpr Vector2 kMouthAt{-8, 7.3f}, kMouthSize{2, 1};
constexpr Vector2 kSpongeAt{-7.2f, 3}, kSpongeSize{1.6f, 1.1f};
constexpr float kBubbleSize = 0.7f;
// Starts clear of the pet: its left edge is at x -6.4, while the body zone ends at -6.8.
constexpr Vector2 kShowerAt{-5.5f, 10.5f}, kShowerSize{1.8f, 1.4f};
constexpr float kDropSize = 0.25f;
constexpr Vector2 kBrushAt{-5, 9.8f}, kBrushSize{2.2f, 0.45f};
constexpr Vector2 kFoamSize{0.8f, 0.5f};
// Offsets from the middle of the mouth. Patches 0.8 wide at -0.5 and 0.5 cover -0.9 to -0.1 and
// 0.1 to 0.9, so both stay within a mouth 2 wide with a gap of 0.2 between them.
constexpr Vector2 kFoamLeft{-0.5f, 0}, kFoamRight{0.5f, 0};
// Lengths of the bubble's "Away" state and of the shower head's growing "In" state.
constexpr float kBubbleAway = 0.3f, kHeadIn = 0.3f;
// Chosen once for the bathroom.
constexpr float kCreateDropsSpeed = 0.15f;
constexpr float kExtraTravel = 0.4f;
constexpr float kTimeOutSfx = 1;
constexpr const char* kSponge = "Care/sponge";
// Bubbles and the foam on the teeth are one picture.
constexpr const char* kFoam = "Care/foam";
constexpr const char* kShower = "Care/shower";
constexpr const char* kDrop = "Care/waterDrop";
constexpr const char* kBrush = "Care/toothbrush";

// A bubble leaves the holder when its "Away" ends, so the shower sees the count fall.
engine::Prefab bubbleFab(const Bathroom& b) {
    // Captures b by value: the prefab runs later, when the Bathroom local to buildHomeBathroom is
    // gone.
    return [b](engine::World& w, Transform* parent) -> GameObject& {
        GameObject& bubble = shownPart(b, "bubble", parent, {}, {kBubbleSize, kBubbleSize}, kFoam);
        engine::AnimatorController::Builder c;
        c.state("idle", 1, true)
            .state("Away", kBubbleAway)
            .state("gone", 1)
            .onEnter([&w](engine::Animator& a, const std::string&) {
                // Detached before it is destroyed, so the holder's child count falls at once,
                // whenever the destruction itself takes effect.
                a.transform().setParent(nullptr);
                w.destroy(a.gameObject());
            })
            .transitionFromAny("Away")
            .onTrigger("Away")
            .transition("Away", "gone")
            .atEnd();
        bubble.addComponent<engine::Animator>(c.build());
        return bubble;
    };
}

// Each drop has a body, so it falls by itself, and a trigger collider, so it meets the pet without
// bouncing off.
engine::Prefab dropFab(const Bathroom& b) {
    return [b](engine::World&, Transform* parent) -> GameObject& {
        GameObject& drop = shownPart(b, "drop", parent, {}, {kDropSize, kDropSize}, kDrop);
        drop.addComponent<engine::Rigidbody2D>();
        auto& collider = drop.addComponent<engine::CircleCollider2D>();
        collider.setRadius(kDropSize / 2);
        collider.setIsTrigger(true);
        return drop;
    };
}

void buildShower(const Bathroom& b, CancelMiniGames* stopper) {
    // The one parent for live bubbles, given to both the shower and the sponge.
    GameObject& holder = worldObject(b.world, "BubblesParrent", &b.root, {});
    // At x -30 this bubble and the drop below lie left of the camera's view, which begins at about
    // x -21.
    GameObject& bubble = shownPart(b, "Bubbles", &b.root, {-30, 0}, {kBubbleSize, kBubbleSize}, kFoam);
    GameObject& drop = shownPart(b, "WaterDrop", &b.root, {-30, 0}, {kDropSize, kDropSize}, kDrop);

    GameObject& head =
        toolPart(b, "ShowerHead", careTools::showerHead.tag, kShowerAt, kShowerSize, kShower);
    engine::AnimatorController::Builder c;
    c.state("In", kHeadIn)
        .onUpdate([](engine::Animator& a, const std::string&) {
            // The head grows from nothing to full size over the state's 0.3 seconds: halfway, at
            // 0.15, the scale is 0.5. The cap keeps a late frame from drawing it larger than 1.
            const float grown = std::min(1.0f, a.normalizedTime());
            a.transform().setLocalScale({grown, grown, 1});
        })
        .state("idle", 1, true)
        .transition("In", "idle")
        .atEnd()
        .trigger("noAnim")
        .trigger("Out");
    head.addComponent<engine::Animator>(c.build());
    auto& shower = head.addComponent<moveShower>();
    // The bathroom's own camera, because the tool lives in play-area coordinates rather than in
    // the main camera's view.
    shower.drag.cam = &b.cam;
    shower.mainBtnLogicS = &b.buttons;
    shower.winSfx = "positiveA";
    shower.bathroomLogicS = &b.hub;
    shower.audioSourceDrops = &head.addComponent<platform::AudioSourceComponent>();
    shower.dogReactsToTalk = &b.talk;
    shower.videoScript = &b.pet;
    shower.bubbleParent = &holder.transform();
    shower.bubble = &bubble;
    shower.showerHead = &head;
    shower.drop = &drop;
    shower.dropFab = dropFab(b);
    shower.createDropsSpeed = kCreateDropsSpeed;

    GameObject& spongeObject =
        toolPart(b, "Sponge", careTools::sponge.tag, kSpongeAt, kSpongeSize, kSponge);
    withTriggers(spongeObject, {"In", "Stay", "Out"});
    auto& rub = spongeObject.addComponent<moveSponge>();
    rub.drag.cam = &b.cam;
    rub.btnInstructionPetS = b.hint;
    rub.bathroomLogicS = &b.hub;
    // toolPart has to supply the rigid body, since the next line uses it directly.
    rub.rbd = spongeObject.getComponent<engine::Rigidbody2D>();
    // Static, so gravity does not pull the sponge down from its place.
    rub.rbd->setBodyType(engine::RigidbodyType2D::Static);
    rub.audioSource = &spongeObject.addComponent<platform::AudioSourceComponent>();
    rub.dogReactsToTalk = &b.talk;
    rub.TouchDoggo = b.pet.touchDisable;
    // Must be the same holder the shower has: bubbles rubbed on here are the ones the shower
    // washes away and counts.
    rub.bubbleParent = &holder.transform();
    rub.showerHead = &head;
    rub.bubble = &bubble;
    rub.sponge = &spongeObject;
    rub.bubbleFab = bubbleFab(b);

    b.hub.Sponge = &spongeObject;
    // The shelf picks up this link at the end of buildHomeBathroom.
    b.hub.moveSpongeS = &rub;
    if (b.hint) b.hint->sponge = &spongeObject;
    if (stopper) {
        stopper->Sponge = &spongeObject;
        stopper->Bubbles = &bubble;
        stopper->BubblesParrent = &holder;
        stopper->ShowerHead = &head;
        stopper->WaterDrop = &drop;
    }
    // Hidden only after the links are made. Hiding the holder also hides whatever bubbles are
    // under it.
    for (GameObject* hidden : {&holder, &bubble, &drop, &head, &spongeObject})
        hidden->setActive(false);
}
// A foam patch shows while its bool "animate" is on.
engine::Animator& foam(const Bathroom& b, const char* name, Transform& mouth, Vector2 at) {
    GameObject& patch = shownPart(b, name, &mouth, at, kFoamSize, kFoam);
    // The panel goes by the sprite renderer's enabled flag, which the states below switch; the
    // patch itself is not deactivated, so its animator can still react.
    patch.getComponent<toyPicture>()->followsSprite = true;
    auto* sprite = patch.getComponent<engine::SpriteRenderer>();
    sprite->setEnabled(false);
    // Makes an enter handler for one fixed value. The flag is captured by copy because the handler
    // outlives this call, and the renderer is looked up on the animator that enters the state.
    auto show = [](bool on) {
        return [on](engine::Animator& a, const std::string&) {
            if (auto* look = a.getComponent<engine::SpriteRenderer>()) look->setEnabled(on);
        };
    };
    // "cancel" leads to "off" from any state but does not clear "animate". While that is still
    // true, the patch goes on again, so keeping it off takes both.
    engine::AnimatorController::Builder c;
    c.boolParameter("animate")
        .trigger("cancel")
        .state("off", 1, true)
        .onEnter(show(false))
        .state("on", 1, true)
        .onEnter(show(true))
        .transition("off", "on")
        .when("animate", true)
        .transition("on", "off")
        .when("animate", false)
        .transitionFromAny("off")
        .onTrigger("cancel");
    return patch.addComponent<engine::Animator>(c.build());
}

void buildBrush(const Bathroom& b, CancelMiniGames* stopper, GameObject& mouth, engine::Collider2D& body) {
    GameObject& brush =
        toolPart(b, "ToothBrush", careTools::toothBrush.tag, kBrushAt, kBrushSize, kBrush);
    worldObject(b.world, "brushSprite", &brush.transform(), {})
        .addComponent<engine::SpriteRenderer>()
        .setSize(kBrushSize);
    withTriggers(brush, {"Ok", "Out"});
    // The mouth zone lies inside the body zone, so the brush has to pass through the body to reach
    // the teeth; without this exception the body's collider could meet it first.
    b.world.physics().ignoreCollision(*brush.getComponent<engine::BoxCollider2D>(), body);
    auto& tooth = brush.addComponent<moveTooth>();
    tooth.drag.cam = &b.cam;
    tooth.btnInstructionPetS = b.hint;
    tooth.bathroomLogicS = &b.hub;
    tooth.activateTouch = b.pet.touchDisable;
    tooth.winSound = "positiveA";
    tooth.shakeEna = "boxyshake";
    tooth.shakeDve = "SlideSfx";
    tooth.dogPlayLogic = &b.pet;
    tooth.videoScript = &b.pet;
    tooth.dogReactsToTalk = &b.talk;
    // Both patches are children of the mouth, so they move with it and vanish when it is hidden.
    tooth.b1 = &foam(b, "b1", mouth.transform(), kFoamLeft);
    tooth.b2 = &foam(b, "b2", mouth.transform(), kFoamRight);
    tooth.Mouth = &mouth;
    tooth.toothBrush = &brush;
    tooth.extraTravel = kExtraTravel;
    tooth.timeOutSfx = kTimeOutSfx;
    auto& starter = brush.addComponent<startAnimatorsBubbles>();
    // Shares the brush's own two foam animators, so it is filled in after they are made.
    starter.b1 = tooth.b1;
    starter.b2 = tooth.b2;

    b.hub.ToothBrush = &brush;
    b.hub.moveToothS = &tooth;
    if (b.hint) b.hint->toothBrush = &brush;
    if (stopper) {
        stopper->ToothBrush = &brush;
        stopper->Mouth = &mouth;
    }
    brush.setActive(false);
    // The mouth is hidden with the brush; the body zone is left as it is.
    mouth.setActive(false);
}
} // namespace

void buildHomeBathroom(engine::World& world, MainButtonsLogic& buttons, SelectItemsLogic& shelf,
                       statsLogic& stats, DogReactsToTalk& talk) {
    // The hub's links to the bathroom, the pet and the kitchen are dereferenced here and must be
    // set beforehand. The kitchen's hint and the stopper may be null, and the builders test for
    // that.
    bathroomLogic& hub = *buttons.BathroomLogicS;
    const PlayArea area = playArea(world, "Bathroom", kBathroomOrder);
    Bathroom b{world,
               ToyKit{world, area.canvas.transform()},
               area.cam,
               area.root,
               hub,
               buttons,
               *buttons.dogPlayLogicS,
               talk,
               buttons.kitchenLogicS->btnInstructions.get()};
    CancelMiniGames* stopper = buttons.cancelGames.get();
    if (stopper) stopper->bathroomLogicS = &hub;

    // Both zones come before the tools because buildBrush needs the mouth for its foam and the
    // body's collider for its exception.
    GameObject& body = zonePart(b, "SpeedUp", moveSponge::bodyTag, kBodyAt, kBodySize);
    GameObject& mouth = zonePart(b, "Mouth", moveTooth::mouthTag, kMouthAt, kMouthSize);

    buildBathroomTicks(b);
    buildBathroomFleas(b);
    buildShower(b, stopper);
    buildBrush(b, stopper, mouth, *body.getComponent<engine::BoxCollider2D>());

    hub.statsLogicS = &stats;
    hub.selectItemsLogic = &shelf;
    if (itemOnClickLogic* actions = shelf.itemOnClickLogicS.get()) {
        actions->bathroomLogicS = &hub;
        // Valid only after buildShower, which sets the hub's moveSpongeS; copied any earlier, the
        // shelf would miss this sponge.
        actions->moveSpongeS = hub.moveSpongeS;
    }
}

} // namespace paw::scenes::home
