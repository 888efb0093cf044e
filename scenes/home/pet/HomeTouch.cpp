/*
 * Lays press areas over the pet's video and wires them to the logic that answers petting, then
 * adds the idea bulb, the fun particles and the two treat components. Areas are measured in video
 * pixels and converted to the pet's world, so they follow the drawn pet. A press on a zone goes
 * through its mouse relay to one shared tracker, which also holds the zones' animators. The pet,
 * hub, stats and talk objects come from the caller and are filled and linked here, not created.
 */
#include "scenes/home/pet/HomeTouch.hpp"

#include "scenes/common/UiParts.hpp"
#include "scenes/home/pet/PetPlace.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/MouseRelay.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/pet/boneLogic.hpp"
#include "game/pet/catToyLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/showHaveFun.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/bodyTouchGeneral.hpp"
#include "game/pet/touch/ideaLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// One factor serves both axes, so a box keeps its proportions, and the full video height comes out
// as 10 world units.
constexpr float kWorldPerVideoPixel = kPetWorldHeight / petvideo::height;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeScale = 1.08f;
constexpr float kBulbFade = 0.3f;
// Above the home, below the windows of the coins canvas.
constexpr int kRandomEventsOrder = 38;
constexpr Vector2 kBulbSize{90, 90};
constexpr Vector2 kBulbAt{330, 250};
constexpr engine::Color kBulbColor{1, 0.92f, 0.35f, 1};
constexpr engine::Color kFunColorA{1, 0.55f, 0.75f, 1};
constexpr engine::Color kFunColorB{1, 0.85f, 0.3f, 1};
// Chosen once for the home: a timed fun step every 4 s of toy play, a play period of 15 s.
constexpr int kAddFunEverySeconds = 4;
constexpr int kIntervalToStopCount = 15;

// Video pixels start at the top left with y going down, while the world starts at the middle with
// y going up, hence the swapped subtraction for y. The middle of the top edge, x = width / 2 and y
// = 0, gives (0, 5).
Vector2 videoToWorld(double x, double y) {
    return {static_cast<float>((x - petvideo::width / 2.0) * kWorldPerVideoPixel),
            static_cast<float>((petvideo::height / 2.0 - y) * kWorldPerVideoPixel)};
}

Vector2 centreOf(const petvideo::Box& b) {
    return videoToWorld(b.x + b.w / 2.0, b.y + b.h / 2.0);
}

Vector2 sizeOf(const petvideo::Box& b) {
    return {b.w * kWorldPerVideoPixel, b.h * kWorldPerVideoPixel};
}

// The zone swells to 1.08 halfway through the 0.3 s clip and is back at 1 when idle takes over, so
// nothing jumps. The trigger is accepted from any state, and the clip returns to idle by itself.
std::shared_ptr<const engine::AnimatorController> shakeController() {
    const Vector3 rest{1, 1, 1}, wide{kShakeScale, kShakeScale, 1};
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true)
        .state("shake",
               engine::AnimationClip("shake", kShakeSeconds).scale({{0, rest}, {0.5f, wide}, {1, rest}}))
        .defaultState("idle")
        .transitionFromAny("shake")
        .onTrigger("shake")
        .transition("shake", "idle")
        .atEnd();
    return b.build();
}

// A zone of a touch model: its collider with the tag the tracker reads, the press and release
// handed to the tracker while it is on, and the "shake" it plays.
engine::Animator& zone(engine::World& world, const char* tag, const petvideo::Box& box, Transform& model,
                       bodyTouchGeneral& tracker) {
    GameObject& z = world.createObject(tag, &model);
    z.setTag(tag);
    z.transform().setPosition(centreOf(box));
    z.addComponent<engine::BoxCollider2D>().setSize(sizeOf(box));
    auto& relay = z.addComponent<engine::MouseRelay>();
    // The callbacks test this reference before use and pass a press on only while the tracker is
    // enabled and its object active in the hierarchy. A release is checked apart from its press,
    // so switching the tracker off in between drops the release.
    engine::Ref<bodyTouchGeneral> to = &tracker;
    auto live = [to] { return to && to->gameObject().activeInHierarchy() && to->enabled(); };
    relay.down = [to, live] {
        if (live()) to->onMouseDown();
    };
    relay.up = [to, live] {
        if (live()) to->onMouseUp();
    };
    // The animator sits on a child, so its scaling leaves the collider on the parent at its
    // measured size.
    return world.createObject("shake", &z.transform()).addComponent<engine::Animator>(shakeController());
}

// Builds one breed's pair of zones and writes their animators straight into the caller's two
// references, which are fields of the tracker. The model starts inactive, so it takes no presses
// until something switches it on.
GameObject& touchModel(engine::World& world, const char* name, Transform& rig, bodyTouchGeneral& tracker,
                       engine::Ref<engine::Animator>& head, engine::Ref<engine::Animator>& body) {
    GameObject& model = world.createObject(name, &rig);
    body = &zone(world, "Body", petvideo::bodyBox, model.transform(), tracker);
    head = &zone(world, "Head", petvideo::headBox, model.transform(), tracker);
    model.setActive(false);
    return model;
}

// The garden's touch object: one polygon over the whole pet.
GameObject& gardenTouch(engine::World& world, const char* name, Transform& rig) {
    GameObject& g = world.createObject(name, &rig);
    const petvideo::Box& h = petvideo::headBox;
    const petvideo::Box& b = petvideo::bodyBox;
    // The corners run around the outline: the body's lower left and lower right, the head's right
    // side from bottom to top, then the upper left of the head and of the body. Pixel y grows
    // downwards, so y + h is the lower edge. A shuffled order could make the edges cross.
    g.addComponent<engine::PolygonCollider2D>().setPoints(
        {videoToWorld(b.x, b.y + b.h), videoToWorld(b.x + b.w, b.y + b.h), videoToWorld(h.x + h.w, h.y + h.h),
         videoToWorld(h.x + h.w, h.y), videoToWorld(h.x, h.y), videoToWorld(b.x, b.y)});
    g.setActive(false);
    return g;
}

// With 12 particles a second living 1.2 s, about 14 are in the air at once. Emission waits for an
// explicit start because playOnAwake is off.
engine::ParticleSystem& funEmitter(engine::World& world, const char* name, engine::Color color, Vector2 at) {
    engine::ParticleSystem::Settings s;
    s.startLifetime = 1.2f;
    s.startSpeed = 1.5f;
    s.startSize = 0.25f;
    s.startColor = color;
    s.rateOverTime = 12;
    s.playOnAwake = false;
    GameObject& o = world.createObject(name);
    o.transform().setPosition(at);
    auto& p = o.addComponent<engine::ParticleSystem>(s);
    return p;
}

void buildBulb(MainButtonsLogic& hub, DogReactsToTalk& talk) {
    GameObject& bulb = *hub.lightBulb;
    auto& rect = *bulb.rectTransform();
    rect.setSizeDelta(kBulbSize);
    rect.setAnchoredPosition(kBulbAt);
    // The panel has to come first: it gives the bulb the Image whose raycast target is switched on
    // next, so that the button can receive presses.
    ui::withPanel(bulb, kBulbColor);
    bulb.getComponent<engine::Image>()->setRaycastTarget(true);
    auto& idea = bulb.addComponent<ideaLogic>();
    idea.bulbyAnimator = &ui::withFade(bulb, kBulbFade, true);
    idea.dogReactsToTalk = &talk;
    engine::Ref<ideaLogic> ref = &idea;
    bulb.addComponent<engine::Button>().onClick().addListener(idea, [ref] { ref->onCLickBulby(); });
}

// The showHaveFun component is looked up, not added, so the indicator must already have it. The
// random events get the indicator object, not the component.
void buildFun(engine::World& world, DogPlayLogic& pet, statsLogic& stats, RandomEventsLogic& events) {
    GameObject& indicator = *stats.particlesShowFun_NOFF;
    auto& fun = *indicator.getComponent<showHaveFun>();
    fun.dogPlayLogicS = &pet;
    fun.statsLogicS = &stats;
    fun.addFunEverySeconds = kAddFunEverySeconds;
    fun.intervalToStopCount = kIntervalToStopCount;
    const Vector2 head = centreOf(petvideo::headBox);
    fun.particlesFunA = &funEmitter(world, "particlesFunA", kFunColorA, head);
    fun.particlesFunB = &funEmitter(world, "particlesFunB", kFunColorB, centreOf(petvideo::bodyBox));
    events.showHaveFun_NOFF = &indicator;
}

} // namespace

// The events canvas and then the tracker come first, because the later steps hand out references
// to both. The breed touch rig, the bulb and the two menu objects are used without a test and must
// be set beforehand, while switchHousesLogicS may be absent.
void buildHomeTouch(engine::World& world, MainButtonsLogic& hub, DogPlayLogic& pet, statsLogic& stats,
                    DogReactsToTalk& talk) {
    // The reward window is its first child (HomeRewards.cpp), the events' panels follow.
    auto& events = ui::canvas(world, "Random Events", kRandomEventsOrder).addComponent<RandomEventsLogic>();
    pet.randomEventsLogicS = &events;
    hub.randomEventsS = &events;
    talk.randomEventsLogicS = &events;

    auto& tracker = world.createObject("bodyTouchGeneral").addComponent<bodyTouchGeneral>();
    tracker.lightBulb = hub.lightBulb;
    tracker.mainBtnsLogicS = &hub;
    tracker.randomEventsLogicS = &events;
    events.bodyTouchGeneralS = &tracker;
    tracker.callVideoReaction = &pet;

    activateBreedTouch& rig = *pet.activateBreedTouchS;
    Transform& at = rig.transform();
    rig.bodyTouchGeneralS = &tracker;
    rig.switchHouseLogicS = hub.switchHousesLogicS;
    rig.Sponsorship_NOFF = hub.Sponsorship_NOFF;
    rig.sponsorCrateImgA = hub.sponsorCrateImgA;
    rig.BorderCollie = &touchModel(world, "BorderCollie", at, tracker, tracker.headAnimyBorderCollie,
                                   tracker.bodyAnimyBorderCollie);
    rig.ShibaInu =
        &touchModel(world, "ShibaInu", at, tracker, tracker.headAnimyShibaInu, tracker.bodyAnimyShibaInu);
    rig.BorderCollie_G = &gardenTouch(world, "BorderCollie_G", at);
    rig.ShibaInu_G = &gardenTouch(world, "ShibaInu_G", at);
    // Pressed while the pet sleeps; what a press does belongs to the sleep activity.
    GameObject& sleep = world.createObject("sleepGeneral", &at);
    sleep.transform().setPosition(centreOf(petvideo::bodyBox));
    sleep.addComponent<engine::BoxCollider2D>().setSize(sizeOf(petvideo::bodyBox));
    sleep.setActive(false);
    rig.sleepGeneral = &sleep;
    if (hub.switchHousesLogicS) {
        hub.switchHousesLogicS->bodyTouchGeneralS = &tracker;
        hub.switchHousesLogicS->randomEventsLogicS = &events;
    }

    buildBulb(hub, talk);
    buildFun(world, pet, stats, events);
    hub.BoneB_4->addComponent<boneLogic>().dogReactsToTalk = &talk;
    hub.CatB_4->addComponent<catToyLogic>().dogReactsToTalk = &talk;
}

} // namespace paw::scenes::home
