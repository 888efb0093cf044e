#include "scenes/home/rewards/HomeSponsor.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/switches/disableOnDisable.hpp"
#include "game/core/layout/camera/screenFollow.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/message/envelopeClickedLogic.hpp"
#include "game/rewards/message/worldMessageListener.hpp"
#include "game/rewards/sponsorshipLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/top/lifecycle/OnceAdayCodeRunLocal.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/ToyParts.hpp"

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Vector2;

// The plane crosses the sky along the gap between the help button, the tasks button and the pet's
// talk bubble, from beyond the left edge of the widest screen to beyond its right one, carrying
// the crate under it with the parachute's top at its belly.
constexpr Vector2 kPlaneSize{180, 90};
constexpr float kPlaneRow = 245, kFlightEnd = 960;
constexpr Vector2 kParachuteSize{110, 110}, kParachuteAbove{0, 95};
constexpr float kCrateBelowPlane = kParachuteAbove.y + kParachuteSize.y / 2 + kPlaneSize.y / 2 - 10;
// The crate falls in the room's world, given here in the canvas's units: the visit measures the
// screen to lay it out, as a tablet's canvas keeps its width. On a layer of its own it
// meets only its pen: a floor on the room's floor above the stats panel and two walls up to the
// plane, under it between the pet's mood and the day card. The pen is there only from the drop
// while the crate shows, so it never takes a press meant for the pet.
constexpr int kCrateLayer = 10;
constexpr Vector2 kCrateSize{120, 120};
constexpr float kPenFloor = -220, kPenLeft = -375, kPenRight = -243, kPenTop = 300, kPenWall = 20;
// It lets the crate go over the middle of the pen.
constexpr float kDropAt = ((kPenLeft + kPenRight) / 2 + kFlightEnd) / (2 * kFlightEnd);
// Damped enough to drift down on its parachute and land within its first four seconds.
constexpr float kCrateMass = 1, kCrateDamping = 4, kCrateSpinDamping = 2;
// A tap lifts it by about 6 units a second (a force of one physics step), and only while it rises
// slower than 2: quick taps make it hop, not fly off.
constexpr float kMaxCrateForce = 2, kForceUp = 300, kForceSide = 60, kSpin = 90;
// Over the speech cloud and the day card, under the reward window that a claim opens.
constexpr int kWindowOrder = 24;
constexpr Vector2 kWindowSize{760, 520};
// Top to bottom: the pictures, the text, the link's label and the two choices, all inside the
// frame's border, which the picture draws inset from the window's edge.
constexpr Vector2 kLogoSize{300, 150}, kLogoAt{-180, 135};
constexpr Vector2 kProductSize{300, 150}, kProductAt{180, 135};
constexpr Vector2 kTextSize{680, 150}, kTextAt{0, -20};
constexpr Vector2 kLinkSize{400, 36}, kLinkAt{0, -114};
constexpr Vector2 kChoiceSize{300, 96}, kClaimAt{-170, -180}, kDeclineAt{170, -180};
constexpr Vector2 kFartSize{120, 120}, kFullStatsSize{120, 120}, kFullStatsAt{0, 120};
constexpr int kSponsorTextMax = 34;
constexpr float kFade = 0.3f;
constexpr engine::Color kShadeColor{0, 0, 0, 0.45f};

GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

GameObject& picture(engine::World& world, const char* name, engine::Transform& parent, Vector2 size,
                    Vector2 at, const char* sprite) {
    return hidden(ui::withPicture(ui::box(world, name, parent, size, at), sprite));
}

engine::Button& choice(engine::World& world, const char* name, engine::Transform& window, Vector2 at,
                       const char* sprite, engine::Ref<sponsorshipLogic> visit,
                       void (sponsorshipLogic::*pressed)()) {
    engine::Button& button =
        ui::pictogramButton(world, name, window, kChoiceSize, at, engine::Color::white(), "", sprite, 26);
    button.onClick().addListener(*visit, [visit, pressed] { (visit.get()->*pressed)(); });
    return button;
}

void buildWindow(engine::World& world, sponsorshipLogic& visit, engine::Transform& parent) {
    GameObject& layer = ui::canvas(world, "SponsorWindowCanvas", kWindowOrder, &parent);
    layer.getComponent<engine::Canvas>()->setOverrideSorting(true);
    GameObject& window =
        hidden(ui::framed(world, "SponsorWindow_NOFF", layer.transform(), kWindowSize, {}, "windowSponsor"));
    engine::Transform& in = window.transform();
    visit.choiceAnimator = &ui::withFade(window, kFade, true, {.pulse = "upDown"});
    visit.SponsorWindow_NOFF = &window;
    visit.sponsorshipSpriteLogoA =
        &ui::box(world, "sponsorshipSpriteLogoA", in, kLogoSize, kLogoAt).addComponent<engine::Image>();
    GameObject& product = ui::box(world, "sponsorshipSpriteProductAa", in, kProductSize, kProductAt);
    visit.sponsorshipSpriteProductAa = &product.addComponent<engine::Image>();
    engine::Ref<sponsorshipLogic> ref = &visit;
    // The product picture takes the pointer: pressing it is Claim.
    product.addComponent<engine::Button>().onClick().addListener(
        visit, [ref] { ref->onClickSponsorImageSponsorshipA(); });
    visit.SponsorTxt = &ui::shrinkToFit(
        ui::label(world, "SponsorTxt", in, kTextSize, kTextAt, ui::kBrownColor, kSponsorTextMax), 14);
    visit.VisitSponsorTxt = &ui::label(world, "VisitSponsorTxt", in, kLinkSize, kLinkAt, ui::kInkColor, 22);
    GameObject& claim = choice(world, "claimSponsor", in, kClaimAt, "btnSponsorClaim", ref,
                               &sponsorshipLogic::onClickClaimGiftSponsorshipA)
                            .gameObject();
    visit.claimButton = &claim;
    visit.claimTxt = claim.getComponentInChildren<engine::Text>(true);
    visit.declineTxt = choice(world, "declineSponsor", in, kDeclineAt, "btnSponsorDecline", ref,
                              &sponsorshipLogic::onClickDecline)
                           .gameObject()
                           .getComponentInChildren<engine::Text>(true);
}

// Each time it shows, the plane flies across once and drops the crate on its way.
GameObject& plane(engine::World& world, sponsorshipLogic& visit, engine::Transform& parent) {
    const engine::Vector3 from{-kFlightEnd, kPlaneRow, 0}, to{kFlightEnd, kPlaneRow, 0};
    GameObject& plane = picture(world, "plane_NOFF", parent, kPlaneSize, {from.x, from.y}, "sponsorPlane");
    engine::AnimationClip flight("fly", sponsorshipLogic::pathLerpTime);
    flight.position({{0, from}, {1, to}}).event(kDropAt, "dropCrate");
    auto& animator = plane.addComponent<engine::Animator>(
        engine::AnimatorController::Builder().state("fly", flight).build());
    engine::Ref<sponsorshipLogic> ref = &visit;
    animator.onEvent("dropCrate", visit, [ref] { ref->dropCrateFromPlane(); });
    return plane;
}

// The crate's body in its pen, under a world root that the visit scales from canvas units to the
// room's; the visit shows the pen at the drop, hiding the crate's picture hides it, and the picture
// follows the body.
engine::Rigidbody2D& crateBody(engine::World& world, GameObject& crate, sponsorshipLogic& visit) {
    engine::PhysicsWorld2D& physics = world.physics();
    for (int other = 0; other < engine::PhysicsWorld2D::layerCount; ++other)
        if (other != kCrateLayer) physics.ignoreLayerCollision(kCrateLayer, other);
    GameObject& pen = world.createObject("sponsorCratePen");
    visit.cratePen = &pen;
    const float half = kPenWall / 2, wallHeight = kPenTop - kPenFloor, wallY = (kPenTop + kPenFloor) / 2;
    wall(world, "sponsorCrateFloor", "", pen.transform(), {(kPenLeft + kPenRight) / 2, kPenFloor - half},
         {kPenRight - kPenLeft + 2 * kPenWall, kPenWall})
        .setLayer(kCrateLayer);
    for (float x : {kPenLeft - half, kPenRight + half})
        wall(world, "sponsorCrateWall", "", pen.transform(), {x, wallY}, {kPenWall, wallHeight})
            .setLayer(kCrateLayer);
    GameObject& box = worldObject(world, "sponsorCrateBody", &pen.transform(), {});
    box.setLayer(kCrateLayer);
    auto& body = box.addComponent<engine::Rigidbody2D>();
    body.setMass(kCrateMass);
    body.setLinearDamping(kCrateDamping);
    body.setAngularDamping(kCrateSpinDamping);
    box.addComponent<engine::BoxCollider2D>().setSize(kCrateSize);
    pen.setActive(false);
    crate.addComponent<disableOnDisable>().disableThisObject = &pen;
    crate.addComponent<screenFollow>().target = &box;
    return body;
}

sponsorshipLogic& buildVisit(engine::World& world, MainButtonsLogic& hub, DogReactsToTalk& talk) {
    GameObject& object = *hub.Sponsorship_NOFF;
    auto& visit = object.addComponent<sponsorshipLogic>();
    engine::Transform& in = object.transform();
    visit.plane_NOFF = &plane(world, visit, in);
    // Made with the hub, under this object.
    GameObject& crate = ui::withPicture(*hub.sponsorCrateImgA, "sponsorCrate");
    visit.sponsorCrateImgA = &crate;
    visit.boxImage = &crate;
    visit.parachute = &picture(world, "sponsorParachute", crate.transform(), kParachuteSize, kParachuteAbove,
                               "sponsorParachute");
    visit.crateBody = &crateBody(world, crate, visit);
    visit.crateBelowPlane = kCrateBelowPlane;
    visit.MaxCrateforce = kMaxCrateForce;
    visit.forceAmountOnTouch = kForceUp;
    visit.forceAmountOnTochX = kForceSide;
    visit.forceAmountOnTochR = kSpin;
    visit.particles = &crate.addComponent<engine::ParticleSystem>();
    engine::Ref<sponsorshipLogic> ref = &visit;
    crate.addComponent<engine::Button>().onClick().addListener(visit,
                                                               [ref] { ref->onClickImageBoxSponsorshipA(); });
    buildWindow(world, visit, in);

    visit.eventInfoLogicS = hub.randomEventsS ? hub.randomEventsS->eventInfoLogicS : nullptr;
    visit.dogReactsToTalkS = &talk;
    // The pet's announcement shows the logo that the room button holds.
    talk.sponsorBtnImg = hub.sponsorLogoImg;
    visit.mainButtonsLogicS = &hub;
    if (DogPlayLogic* pet = hub.dogPlayLogicS.get()) visit.activateBreedTouchS = pet->activateBreedTouchS;
    // The pet's touch rig keeps the crate's collider out of its own.
    if (visit.activateBreedTouchS)
        visit.activateBreedTouchS->sponsorCrateImgA = &visit.crateBody->gameObject();
    talk.plane_NOFF = visit.plane_NOFF;
    if (hub.switchHousesLogicS) hub.switchHousesLogicS->Sponsorship = &object;
    if (hub.randomEventsS) hub.randomEventsS->sponsorshipLogicS = &visit;
    return visit;
}

void buildEnvelope(engine::World& world, MainButtonsLogic& hub, DogReactsToTalk& talk,
                   OnceAdayCodeRunLocal& day, sponsorshipLogic& visit) {
    GameObject* envelope = hub.gardenLogicS ? hub.gardenLogicS->envelopeWorldMsg.get() : nullptr;
    if (!envelope) return;
    hidden(*envelope);
    auto& reading = envelope->addComponent<envelopeClickedLogic>();
    reading.dogPlayLogic = hub.dogPlayLogicS;
    reading.dogReactsToTalk = &talk;
    reading.envelopeAnimator = &ui::withFade(*envelope, kFade, true);
    engine::Transform& room = *envelope->transform().parent();
    reading.WorldMessageShade_NOFF =
        &hidden(ui::withPanel(ui::fill(world, "WorldMessageShade_NOFF", room), kShadeColor));
    reading.fartFx = &picture(world, "fartFx", envelope->transform(), kFartSize, {}, "messageFart");
    reading.FullStatsReward_NOFF =
        &picture(world, "FullStatsReward_NOFF", room, kFullStatsSize, kFullStatsAt, "messageFullStats");
    if (auto* button = envelope->getComponent<engine::Button>()) {
        engine::Ref<envelopeClickedLogic> ref = &reading;
        button->onClick().addListener(reading, [ref] { ref->onEnvelopeClickDo(); });
    }
    world.createObject("worldMessageListener").addComponent<worldMessageListener>().envelopeShow = envelope;
    day.envelopeShowWorld = envelope;
    visit.envelopeWorldMessage = envelope;
    if (hub.randomEventsS) hub.randomEventsS->envelopeWorldMessage_NOFF = envelope;
}
} // namespace

void buildHomeSponsor(engine::World& world, MainButtonsLogic& hub, DogReactsToTalk& talk,
                      OnceAdayCodeRunLocal& day) {
    buildEnvelope(world, hub, talk, day, buildVisit(world, hub, talk));
}

} // namespace paw::scenes::home
