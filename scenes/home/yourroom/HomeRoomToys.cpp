/*
 * Builds the room's physical toys from bodies, colliders and joints under one world root scaled to
 * 0.01, while their pictures go to a separate canvas. A small context struct passes from builder
 * to builder; most builders make a root recorded in a field of the room, add the behaviour and its
 * links, then route presses to it. The eleven toy roots are switched off at the end, which works
 * only after the builders have filled the room's fields. Balloons and cannon shots are made later,
 * through factory callbacks that keep their own copy of the picture kit.
 */
#include "scenes/home/yourroom/HomeRoomToys.hpp"

#include "scenes/common/UiParts.hpp"
#include "scenes/home/ToyParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/baloonLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/toys/BaloonGenerator.hpp"
#include "game/pet/toys/balerinaLogic.hpp"
#include "game/pet/toys/boxingGlove.hpp"
#include "game/pet/toys/bubbleToy.hpp"
#include "game/pet/toys/cannonToy.hpp"
#include "game/pet/toys/catoBoomLogic.hpp"
#include "game/pet/toys/horseRock.hpp"
#include "game/pet/toys/mouthToy.hpp"
#include "game/pet/toys/onTouchUFO.hpp"
#include "game/pet/toys/paperMillToy.hpp"
#include "game/pet/toys/springLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/events/UfoLogic.hpp"
#include "game/rewards/events/kiteLogic.hpp"
#include "game/pet/toys/toyPicture.hpp"
#include "game/rewards/events/toyBallLogic.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Transform;
using engine::Vector2;
using Room = YourRoomLogic;

// Toys are laid out in hundredths of a world unit, as the room's pictures are in canvas units.
constexpr float kUnit = 0.01f;
constexpr int kToysOrder = -9; // in front of the pet video, behind the home's buttons
// These are the inner faces of the room, not the centres of its walls. The floor, for instance, is
// centred at -300 - 50 = -350 and is 100 thick, so its top lies at -300, which is -3 in world
// units.
constexpr float kFloorTop = -300, kSideX = 880, kCeilingY = 260;
// Toy roots start 80 above the floor's top. The mill's pole is 160 high and centred on its root,
// so its foot is at -220 - 80 = -300 and just touches the floor; a lower toy such as the bubble
// maker, 60 high, starts 50 above it.
constexpr float kToyY = -220;
constexpr Color kToyColor{0.8f, 0.55f, 0.9f, 1};
constexpr Color kPartColor{0.55f, 0.75f, 0.95f, 1};

// Forces, delays and spins left to the scene, chosen once.
constexpr float kBalerinaForceDelay = 0.2f, kBalerinaAngleAllowed = 30, kBalerinaTurnRate = 180;
constexpr float kHorseTorque = 2;
constexpr float kBaloonStillFor = 3, kBaloonPush = 40, kBaloonRise = -0.08f, kInflate = 0.6f;
constexpr float kMillSpeed = 60;
constexpr float kMouthForce = 60, kMouthSpin = 0;
constexpr float kSpringForce = 350, kSpringDelay = 0.1f, kSpringAngleAllowed = 30, kSpringTurnRate = 180;
constexpr int kCatColliderFor = 3, kCatLivesFor = 5;
constexpr float kCatAngle = 90, kCatAngle2 = 90;
// The kite is light and catches the wind; its rock is heavy enough to stay on the floor in a gust.
constexpr float kKiteForce = 2.5f, kKiteMass = 0.2f, kKiteGravity = 0.25f, kKiteDamping = 1;
constexpr float kRockMass = 3, kKiteString = 2.6f; // world units from the rock's top to the kite's foot
// The UFO hovers in the open left of the pet and sinks slowly; both rockets lift it, one alone tips
// it over gently enough to be caught with the other.
constexpr Vector2 kUfoAt{-420, 60};
constexpr float kUfoGravity = 0.1f, kRocketMass = 0.2f, kUfoSpinDamping = 3;
constexpr float kUfoThrust = 1.5f, kUfoMaxVelocity = 2;

// Holds references to locals of buildHomeRoomToys, so it is valid only while the builders run. A
// callback that outlives them must copy what it needs from the kit rather than capture this
// struct.
struct Toys {
    ToyKit& kit;
    Transform& root;
    Room& room;
    engine::Camera* cam;
};

// The pointer to member lets one helper fill a different field of the room for each toy. The root
// is left switched on here; buildHomeRoomToys hides it through that same field once the builders
// are done.
GameObject& toyRoot(Toys& t, engine::Ref<GameObject> Room::*field, const char* name, float x) {
    GameObject& o = worldObject(t.kit.world, name, &t.root, {x, kToyY});
    t.room.*field = &o;
    return o;
}

// T must have these four fields under exactly these names. The horse, the ballerina and the
// balloon maker set the same four by hand, so a change to the common links has to be repeated in
// those builders.
template <class T> T& toy(Toys& t, Rigidbody2D& body) {
    auto& c = body.gameObject().addComponent<T>();
    c.randomEventsLogicS = t.kit.events;
    c.headBodyTouchS = t.kit.rig;
    c.cam = t.cam;
    c.rigidy = &body;
    return c;
}

// Asks for the base type, so it suits bodies with a single collider. The mouth and the ballerina
// carry a box and a circle, and therefore keep hold of their colliders by concrete type instead.
engine::Collider2D* colliderOf(Rigidbody2D& body) {
    return body.gameObject().getComponent<engine::Collider2D>();
}

void mill(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_1mill, "toy_1mill", -700);
    Rigidbody2D& pole = toyBody(t.kit, "millPole", root.transform(), {}, {24, 160}, Shape::Box, kToyColor, 1);
    // The wheel's centre sits on the tip of the pole: the pole is 160 high around its own centre,
    // so its top is at 160 / 2 = 80.
    Rigidbody2D& wheel =
        toyBody(t.kit, "millWheel", root.transform(), {0, 80}, {100, 100}, Shape::Circle, kPartColor, 0.2f);
    auto& joint = pole.gameObject().addComponent<engine::WheelJoint2D>();
    joint.setConnectedBody(&wheel);
    joint.setAutoConfigureConnectedAnchor(false);
    joint.setAnchor({0, 80});
    joint.setConnectedAnchor({});
    joint.setUseMotor(true);
    auto& m = toy<paperMillToy>(t, pole);
    m.colliderBox = colliderOf(pole);
    m.wheely = &joint;
    m.transy = &pole.transform();
    m.moveRigidy = &pole;
    m.addForce = kMillSpeed;
    // The press handlers run long after this function has returned, so they capture a Ref by value
    // instead of the local reference. The other builders follow the same pattern.
    engine::Ref<paperMillToy> ref = &m;
    onPress(
        pole.gameObject(), [ref] { ref->onTouchDown(); }, [ref] { ref->onTouchUp(); });
}

void bubbles(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_2bubbles, "toy_2bubbles", -560);
    Rigidbody2D& body =
        toyBody(t.kit, "bubbleBody", root.transform(), {}, {80, 60}, Shape::Box, kToyColor, 1);
    engine::ParticleSystem::Settings s;
    s.startLifetime = 2;
    s.startSpeed = 1;
    s.startSize = 0.2f;
    s.startColor = {0.7f, 0.9f, 1, 0.8f};
    // Eight bubbles a second, living two seconds each, keep about 16 in the air once the stream is
    // steady. The negative gravity below makes them drift upwards.
    s.rateOverTime = 8;
    s.gravityModifier = -0.05f;
    s.playOnAwake = false;
    // The emitter is a child of the body, so the stream follows the toy when it is moved. At 40 it
    // starts 10 above the body's top edge, which is at 60 / 2 = 30.
    GameObject& fx = worldObject(t.kit.world, "bubbles", &body.transform(), {0, 40});
    auto& b = toy<bubbleToy>(t, body);
    b.bodyGen = &body.transform();
    b.colliderA = colliderOf(body);
    b.bubbles = &fx.addComponent<engine::ParticleSystem>(s);
    b.bubbleSfx = &platform::AudioSourceComponent::addTo(body.gameObject(), sfx::popOutSimpleSfx, true);
    engine::Ref<bubbleToy> ref = &b;
    onPress(
        body.gameObject(), [ref] { ref->onRockDown(); }, [ref] { ref->onRockUp(); });
}

void mouth(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_3mouthy, "toy_3mouthy", -420);
    // Assembled by hand instead of through toyBody because it needs two colliders on one body and
    // a picture that sits on a nested child.
    GameObject& body = worldObject(t.kit.world, "mouthBody", &root.transform(), {});
    auto& rigid = body.addComponent<Rigidbody2D>();
    body.addComponent<engine::BoxCollider2D>().setSize({90, 50});
    auto& jaw = body.addComponent<engine::CircleCollider2D>();
    jaw.setRadius(25);
    jaw.setOffset({0, 25});
    // Two nested transforms lie between the body and the picture, so the behaviour can change one
    // without disturbing the other, and neither change moves the colliders, which belong to the
    // body.
    GameObject& inner = worldObject(t.kit.world, "mouthInner", &body.transform(), {});
    GameObject& flip = worldObject(t.kit.world, "mouthFlip", &inner.transform(), {});
    picture(t.kit, flip, {90, 80}, kToyColor);
    auto& m = toy<mouthToy>(t, rigid);
    m.transy = &inner.transform();
    m.transyR = &flip.transform();
    m.thisColider = body.getComponent<engine::BoxCollider2D>();
    m.ColiderB = &jaw;
    m.forceAdd = kMouthForce;
    m.angularV = kMouthSpin;
    m.chompSfx = &platform::AudioSourceComponent::addTo(body, sfx::cropCrunch);
    engine::Ref<mouthToy> ref = &m;
    onPress(
        body, [ref] { ref->onTouchDown(); }, [ref] { ref->onTouchUp(); });
}

void glove(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_5box, "toy_5box", -280);
    Rigidbody2D& body =
        toyBody(t.kit, "glove", root.transform(), {0, 100}, {70, 50}, Shape::Box, kToyColor, 1);
    // Without gravity the glove hangs where it is left, and the damping brings it to rest after a
    // push instead of letting it drift on.
    body.setGravityScale(0);
    body.setLinearDamping(2);
    // The bag is found by its tag, which comes from boxingGlove itself so that the two cannot
    // drift apart. Its left edge is at 120 - 30 = 90 and the glove's right edge at 35, which
    // leaves a gap of 55 for the glove to cross.
    GameObject& bag =
        wall(t.kit.world, "bag", std::string(boxingGlove::bagTag), root.transform(), {120, 60}, {60, 140});
    picture(t.kit, bag, {60, 140}, kPartColor);
    GameObject& aim = worldObject(t.kit.world, "aimPointer", &root.transform(), {-100, 200});
    auto& aimBody = aim.addComponent<Rigidbody2D>();
    // A kinematic body is moved by code and not by forces or gravity, so the pointer stays where
    // it is put. It hangs from the toy's root rather than from the glove, so the glove's flight
    // does not drag it along.
    aimBody.setBodyType(engine::RigidbodyType2D::Kinematic);
    aim.addComponent<engine::CircleCollider2D>().setRadius(20);
    picture(t.kit, aim, {40, 40}, kPartColor);
    GameObject& target = worldObject(t.kit.world, "aimTarget", &root.transform(), {-100, 200});
    picture(t.kit, target, {20, 20}, Color::black());
    auto& g = toy<boxingGlove>(t, body);
    g.colliderGlove = colliderOf(body);
    g.colliderBag = bag.getComponent<engine::Collider2D>();
    g.lookAtThis = &target.transform();
    g.movePointer = &aim.transform();
    g.bag = &bag.transform();
    g.rigidyPointer = &aimBody;
    g.hitSfx = &platform::AudioSourceComponent::addTo(body.gameObject(), sfx::crateHit);
    engine::Ref<boxingGlove> ref = &g;
    onPress(
        body.gameObject(), [ref] { ref->onDownClick(); }, [ref] { ref->onUpClick(); });
    // The pointer has its own pair of handlers on the same behaviour, so aiming and handling the
    // glove are told apart by which object was pressed.
    onPress(
        aim, [ref] { ref->onDownClickPointer(); }, [ref] { ref->onUpClickPointer(); });
}

void horse(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_6horse, "toy_6horse", -120);
    Rigidbody2D& body =
        toyBody(t.kit, "horseBody", root.transform(), {}, {150, 110}, Shape::Box, kToyColor, 2);
    auto& h = body.gameObject().addComponent<horseRock>();
    h.randomEventsLogicS = t.kit.events;
    h.headBodyTouchS = t.kit.rig;
    h.cam = t.cam;
    h.rigidy = &body;
    h.horseyColl = colliderOf(body);
    h.addForce = kHorseTorque;
    h.bodyGen = &body.transform();
    h.horseySfx = &platform::AudioSourceComponent::addTo(body.gameObject(), sfx::shakeEna);
    engine::Ref<horseRock> ref = &h;
    onPress(
        body.gameObject(), [ref] { ref->onTouchDown(); }, [ref] { ref->onTouchUp(); });
}

void spring(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_7spring, "toy_7spring", 40);
    Rigidbody2D& body =
        toyBody(t.kit, "springBody", root.transform(), {}, {50, 90}, Shape::Box, kToyColor, 1);
    auto& s = toy<springLogic>(t, body);
    s.transy = &body.transform();
    // Both transforms are the body itself, unlike the mouth's and the ballerina's, so whatever is
    // turned or moved through either of them takes the collider along.
    s.transyR = &body.transform();
    s.thisColider = colliderOf(body);
    s.forceAdd = kSpringForce;
    s.forceDelay = kSpringDelay;
    s.angleAllowed = kSpringAngleAllowed;
    s.speedZlerp = kSpringTurnRate;
    s.springSfx = &platform::AudioSourceComponent::addTo(body.gameObject(), sfx::spring);
    s.animy = &body.gameObject().addComponent<engine::Animator>(toyJumpStates());
    engine::Ref<springLogic> ref = &s;
    onPress(
        body.gameObject(), [ref] { ref->onTouchDown(); }, [ref] { ref->onTouchUp(); });
}

void kite(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_8kite, "toy_8kite", 160);
    constexpr Vector2 rockAt{0, -50}, rockSize{90, 50};
    const float rockTop = rockAt.y + rockSize.y / 2;
    Rigidbody2D& rock =
        toyBody(t.kit, "kiteRock", root.transform(), rockAt, rockSize, Shape::Box, kPartColor, kRockMass);
    // The kite's height is in hundredths while the string's length is in world units, hence the
    // division: the rock's top is at -50 + 25 = -25, and 2.6 / 0.01 = 260 above it puts the kite
    // at 235.
    Rigidbody2D& kite = toyBody(t.kit, "kite", root.transform(), {0, rockTop + kKiteString / kUnit}, {90, 90},
                                Shape::Box, kToyColor, kKiteMass);
    kite.setGravityScale(kKiteGravity);
    kite.setLinearDamping(kKiteDamping);
    // The string: the kite's foot is pinned to the top of the rock, so it swings about it.
    auto& string = rock.gameObject().addComponent<engine::HingeJoint2D>();
    string.setConnectedBody(&kite);
    // The anchors are in world units, measured from each body's centre: 0.25 up from the rock and
    // 2.6 down from the kite. Both meet at -25 in the root's hundredths, so the hinge is already
    // satisfied at the start and does not yank the bodies together.
    string.setAnchor({0, rockSize.y / 2 * kUnit});
    string.setConnectedAnchor({0, -kKiteString});
    // The behaviour sits on the toy's root because it works with two bodies, so it takes both of
    // them and both colliders instead of the single body that toy() would give it.
    auto& k = root.addComponent<kiteLogic>();
    k.force = kKiteForce;
    k.kiteBody = &kite;
    k.rockBody = &rock;
    k.kiteCollider = colliderOf(kite);
    k.rockCollider = colliderOf(rock);
    k.cam = t.cam;
    k.headBodyTouchS = t.kit.rig;
    k.randomEventsLogicS = t.kit.events;
    engine::Ref<kiteLogic> ref = &k;
    onPress(
        rock.gameObject(), [ref] { ref->onRockDown(); }, [ref] { ref->onRockUp(); });
    onPress(
        kite.gameObject(), [ref] { ref->onKiteDown(); }, [ref] { ref->onKiteUp(); });
}

// Builds a complete balloon anew for each call. It reads the camera from the maker, so the maker's
// camera has to be set before the first balloon is made.
GameObject& baloonTemplate(const ToyKit& kit, BaloonGenerator& maker, engine::World& world,
                           Transform* parent) {
    GameObject& copy = worldObject(world, "baloon", parent, {});
    GameObject& body = worldObject(world, "baloonBody", &copy.transform(), {});
    body.setTag(std::string(baloonLogic::cloudsTag));
    auto& rigid = body.addComponent<Rigidbody2D>();
    // While kinematic, the balloon is not affected by gravity and stays put as it inflates. The
    // negative gravity scale set next makes it rise only once the body becomes dynamic.
    rigid.setBodyType(engine::RigidbodyType2D::Kinematic);
    rigid.setGravityScale(kBaloonRise);
    rigid.setLinearDamping(1);
    rigid.setMass(0.2f);
    body.addComponent<engine::CircleCollider2D>().setRadius(35);
    auto& b = body.addComponent<baloonLogic>();
    b.baloonGen = &maker;
    b.rigidy = &rigid;
    b.cam = maker.cam;
    b.forceAdd = kBaloonPush;
    b.baloonImg = &picture(kit, body, {70, 85}, Color::white());
    engine::ParticleSystem::Settings s;
    s.startLifetime = 0.4f;
    s.startSpeed = 3;
    s.startSize = 0.15f;
    s.burstCount = 12;
    s.rateOverTime = 0;
    s.looping = false;
    s.duration = 0.4f;
    GameObject& poof = worldObject(world, "poofFx", &body.transform(), {});
    poof.addComponent<engine::ParticleSystem>(s);
    poof.setActive(false);
    b.poofFx = &poof;
    engine::Ref<baloonLogic> ref = &b;
    engine::AnimatorController::Builder states;
    // Inflating lasts 0.6 seconds, then the transition at its end leaves the state and runs this
    // callback. The balloon's behaviour is told that it is ready, if it still exists, and the
    // animator is switched off since nothing is left for it to play.
    states.state("inflate", kInflate)
        .onExit([ref](engine::Animator& animator, const std::string&) {
            if (ref) ref->onCreatedBaloonDo();
            animator.setEnabled(false);
        })
        .state("float", 1, true)
        .defaultState("inflate")
        .transition("inflate", "float")
        .atEnd();
    body.addComponent<engine::Animator>(states.build());
    // Handed over switched off, so a fresh balloon stays unseen and does not start inflating until
    // it is activated.
    copy.setActive(false);
    return copy;
}

void baloons(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_9baloon, "toy_9baloon", 300);
    // The balloons' parent stands beside the maker's root, not under it. Balloons placed there are
    // neither carried along when the maker is dragged nor hidden when its toy is switched off.
    GameObject& held = worldObject(t.kit.world, "baloons", &t.root, {300, kToyY});
    Rigidbody2D& body =
        toyBody(t.kit, "baloonMaker", root.transform(), {}, {90, 70}, Shape::Box, kToyColor, 1);
    auto& m = body.gameObject().addComponent<BaloonGenerator>();
    m.rigidy = &body;
    m.randomEventsLogicS = t.kit.events;
    m.headBodyTouchS = t.kit.rig;
    m.bodyGen = &body.transform();
    m.cam = t.cam;
    m.parent = &held.transform();
    m.timeToStillGenB = kBaloonStillFor;
    m.generatorCollider = colliderOf(body);
    m.baloonInfSfx = &platform::AudioSourceComponent::addTo(body.gameObject(), sfx::SlideSfx);
    engine::Ref<BaloonGenerator> ref = &m;
    // The kit is copied because the one behind t is a local of buildHomeRoomToys and is gone by
    // the time a balloon is wanted. Capturing t here would leave a dangling reference.
    m.baloonCopy = [kit = t.kit, ref](engine::World& world, Transform* parent) -> GameObject& {
        return baloonTemplate(kit, *ref, world, parent);
    };
    onPress(
        body.gameObject(), [ref] { ref->onGenDown(); }, [ref] { ref->onGenUp(); });
}

void balerina(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_10bale, "toy_10bale", 440);
    GameObject& body = worldObject(t.kit.world, "balerinaBody", &root.transform(), {});
    auto& rigid = body.addComponent<Rigidbody2D>();
    auto& box = body.addComponent<engine::BoxCollider2D>();
    box.setSize({40, 90});
    // The round foot reaches down to -40 - 20 = -60, which is 15 below the box's lower edge at
    // -45, so she stands on the circle and can tip over it.
    auto& feet = body.addComponent<engine::CircleCollider2D>();
    feet.setRadius(20);
    feet.setOffset({0, -40});
    // The picture and its animator live on a child, so turning the figure through this transform
    // leaves the body and its two colliders as they are.
    GameObject& facing = worldObject(t.kit.world, "balerinaFacing", &body.transform(), {});
    picture(t.kit, facing, {50, 110}, kToyColor);
    auto& b = body.addComponent<balerinaLogic>();
    b.randomEventsLogicS = t.kit.events;
    b.headBodyTouchS = t.kit.rig;
    b.secondColider = &feet;
    b.thisColider = &box;
    b.animy = &facing.addComponent<engine::Animator>(toyJumpStates());
    b.balerSfx = &platform::AudioSourceComponent::addTo(body, sfx::rainbowHarp);
    b.cam = t.cam;
    b.rigidy = &rigid;
    b.transy = &body.transform();
    b.transyR = &facing.transform();
    b.forceDelay = kBalerinaForceDelay;
    b.angleAllowed = kBalerinaAngleAllowed;
    b.speedZlerp = kBalerinaTurnRate;
    engine::Ref<balerinaLogic> ref = &b;
    onPress(
        body, [ref] { ref->onTouchDown(); }, [ref] { ref->onTouchUp(); });
}

// Returns the rocket's body and hands its flame back through fire, so one call fills both of the
// UFO's fields for that side.
Rigidbody2D& rocket(Toys& t, Transform& root, Rigidbody2D& ufo, const char* name, float x,
                    engine::Ref<engine::ParticleSystem>& fire) {
    // At 75 to either side a rocket 30 wide has its inner edge at 60, flush with the UFO's own
    // half width of 120 / 2. It shares the UFO's low gravity scale, so the three joined bodies
    // together weigh as much as a mass of (1 + 0.2 + 0.2) * 0.1 = 0.14 would at full gravity.
    Rigidbody2D& body = toyBody(t.kit, name, root, {x, -15}, {30, 50}, Shape::Box, kPartColor, kRocketMass);
    body.setGravityScale(kUfoGravity);
    body.gameObject().addComponent<engine::FixedJoint2D>().setConnectedBody(&ufo);
    engine::ParticleSystem::Settings s;
    s.startLifetime = 0.35f;
    s.startSpeed = 1.5f;
    s.startSize = 0.12f;
    s.startColor = {1, 0.6f, 0.2f, 1};
    s.rateOverTime = 40;
    s.gravityModifier = 0.3f;
    s.playOnAwake = false;
    fire = &worldObject(t.kit.world, std::string(name) + "Fire", &body.transform(), {0, -30})
                .addComponent<engine::ParticleSystem>(s);
    return body;
}

void ufo(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_11ufo, "toy_11ufo", kUfoAt.x);
    // Replaces the common toy height that toyRoot has just set, since this toy starts in the air
    // instead of near the floor.
    root.transform().setLocalPosition({kUfoAt.x, kUfoAt.y, 0});
    Rigidbody2D& body = toyBody(t.kit, "ufoBody", root.transform(), {}, {120, 45}, Shape::Box, kToyColor, 1);
    body.setGravityScale(kUfoGravity);
    body.setLinearDamping(1);
    body.setAngularDamping(kUfoSpinDamping);
    // Dragging the hull and firing the rockets are separate behaviours: this one sits on the hull,
    // while UfoLogic sits on the root and takes the presses of the two rockets.
    auto& carry = toy<onTouchUFO>(t, body);
    engine::Ref<onTouchUFO> carried = &carry;
    onPress(
        body.gameObject(), [carried] { carried->onTouchDown(); }, [carried] { carried->onTouchUp(); });
    auto& u = root.addComponent<UfoLogic>();
    u.forceThrust = kUfoThrust;
    u.maxVelocity = kUfoMaxVelocity;
    u.ufoBody = &body;
    u.rocketL = &rocket(t, root.transform(), body, "rocketL", -75, u.emitterL);
    u.rocketR = &rocket(t, root.transform(), body, "rocketR", 75, u.emitterR);
    u.rocketSound = &root.addComponent<platform::AudioSourceComponent>();
    u.headBodyTouchS = t.kit.rig;
    u.randomEventsLogicS = t.kit.events;
    engine::Ref<UfoLogic> ref = &u;
    onPress(
        u.rocketL->gameObject(), [ref] { ref->onLeftDown(); }, [ref] { ref->onLeftUp(); });
    onPress(
        u.rocketR->gameObject(), [ref] { ref->onRightDown(); }, [ref] { ref->onRightUp(); });
}

// Serves both as the missile that sits at the barrel and as the factory for further ones, so a
// change to size, mass or delays applies to both. The result is switched off and sits at its
// parent's origin; placing and activating it is left to the caller.
GameObject& catTemplate(const ToyKit& kit, engine::World& world, Transform* parent) {
    GameObject& cat = worldObject(world, "catoMissile", parent, {});
    auto& rigid = cat.addComponent<Rigidbody2D>();
    rigid.setMass(0.5f);
    auto& hit = cat.addComponent<engine::CircleCollider2D>();
    hit.setRadius(22);
    picture(kit, cat, {45, 45}, {0.95f, 0.75f, 0.4f, 1});
    auto& boom = cat.addComponent<catoBoomLogic>();
    boom.delayColider = kCatColliderFor;
    boom.delayDestroy = kCatLivesFor;
    boom.colider = &hit;
    cat.setActive(false);
    return cat;
}

void cannon(Toys& t) {
    GameObject& root = toyRoot(t, &Room::toy_12canon, "toy_12canon", 720);
    Rigidbody2D& body =
        toyBody(t.kit, "cannonBody", root.transform(), {}, {110, 60}, Shape::Box, kToyColor, 2);
    // The pivot is at the body's centre and the barrel 50 above it, so turning the pivot swings
    // the barrel in an arc around the body instead of spinning it in place.
    GameObject& pivot = worldObject(t.kit.world, "rotationPivot", &body.transform(), {});
    GameObject& barrel = worldObject(t.kit.world, "barrel", &pivot.transform(), {0, 50});
    barrel.addComponent<engine::BoxCollider2D>().setSize({36, 70});
    picture(t.kit, barrel, {36, 70}, kPartColor);
    GameObject& missile = catTemplate(t.kit, t.kit.world, &barrel.transform());
    // The barrel is 70 long, so its mouth is 35 from its centre; at 50 the cat sits just beyond
    // it. The blast below uses the same point, so both follow the barrel's aim.
    missile.transform().setLocalPosition({0, 50, 0});
    engine::ParticleSystem::Settings s;
    s.startLifetime = 0.5f;
    s.startSpeed = 2;
    s.startSize = 0.2f;
    s.startColor = {1, 0.7f, 0.2f, 1};
    s.burstCount = 16;
    s.rateOverTime = 0;
    s.looping = false;
    s.duration = 0.5f;
    s.playOnAwake = false;
    GameObject& blast = worldObject(t.kit.world, "BoomSfx", &barrel.transform(), {0, 50});
    blast.addComponent<engine::ParticleSystem>(s);
    blast.setActive(false);
    auto& c = toy<cannonToy>(t, body);
    c.colliderA = colliderOf(body);
    c.colliderCato = missile.getComponent<engine::Collider2D>();
    c.rotationPivot = &pivot.transform();
    // Shots get the toys' common root as their parent, not the barrel, so the cannon's later
    // movement does not carry them along.
    c.catoParent = &t.root;
    c.catoMissile = &missile;
    // Copies the kit for the same reason as the balloon factory: the callback outlives the kit it
    // was built from.
    c.catoCopy = [kit = t.kit](engine::World& world, Transform* parent) -> GameObject& {
        return catTemplate(kit, world, parent);
    };
    c.BoomSfx = &blast;
    c.angleTest = kCatAngle;
    c.angleTest2 = kCatAngle2;
    engine::Ref<cannonToy> ref = &c;
    onPress(
        body.gameObject(), [ref] { ref->onTouchDown(); }, [ref] { ref->onTouchUp(); });
    onPress(
        barrel, [ref] { ref->onBoomDown(); }, [ref] { ref->onBoomUp(); });
}

void balls(Toys& t, MainButtonsLogic& hub) {
    // A ball shows only when both this chooser and the ball itself are active. Both start switched
    // off, so activating the chooser alone brings out no ball.
    GameObject& chooser = worldObject(t.kit.world, "ballChoice", &t.root, {});
    chooser.setActive(false);
    auto& choice = chooser.addComponent<ballChoice>();
    // The two arrays are matched by index and must stay in the same order and of equal length. The
    // index also picks the picture, so BallX gets Toys/ball1 and BallH, the eighth, gets
    // Toys/ball8.
    static constexpr engine::Ref<GameObject> ballChoice::*fields[] = {
        &ballChoice::BallX, &ballChoice::BallA, &ballChoice::BallB, &ballChoice::BallC,
        &ballChoice::BallD, &ballChoice::BallE, &ballChoice::BallF, &ballChoice::BallH};
    static constexpr const char* names[] = {"BallX", "BallA", "BallB", "BallC",
                                            "BallD", "BallE", "BallF", "BallH"};
    engine::Ref<ballChoice> ref = &choice;
    for (size_t i = 0; i < std::size(fields); ++i) {
        Rigidbody2D& ball =
            toyBody(t.kit, names[i], chooser.transform(), {0, 0}, {80, 80}, Shape::Circle, Color::white(), 0.5f);
        // Each ball its own kind, so the eight are told apart.
        ui::withPicture(*ball.gameObject().getComponent<toyPicture>()->picture, "Toys/ball" + std::to_string(i + 1));
        ball.gameObject().addComponent<toyBallLogic>();
        ball.gameObject().setActive(false);
        // The eight balls share one pair of handlers, which are not told which ball was pressed.
        onPress(
            ball.gameObject(), [ref] { ref->onTouchedBall(); }, [ref] { ref->onDropedBall(); });
        choice.*fields[i] = &ball.gameObject();
    }
    // The hand that holds a ball: a kinematic body with a fixed joint. The joint is disabled until
    // a ball is to be held, since an enabled one would pin something from the start.
    GameObject& grab = worldObject(t.kit.world, "moveForBall", &t.root, {});
    auto& hand = grab.addComponent<Rigidbody2D>();
    hand.setBodyType(engine::RigidbodyType2D::Kinematic);
    auto& joint = grab.addComponent<engine::FixedJoint2D>();
    joint.setAutoConfigureConnectedAnchor(false);
    joint.setEnabled(false);
    // Unlike the balls, the hint is placed on the pictures' canvas, so its size and position are
    // in canvas units and the world root's scale does not apply. Switching the toys' root off does
    // not hide it either.
    GameObject& info =
        ui::withPicture(ui::box(t.kit.world, "ballInfo", t.kit.pictures, {420, 80}, {0, 250}), "windowBallInfo");
    ui::withText(ui::fill(t.kit.world, "caption", info.transform()), homeCaption("Keep the ball up!"), 24);
    info.setActive(false);
    choice.mainBtnsLogicS = &hub;
    choice.windowInfo = &info;
    choice.fixedToBallJoint = &joint;
    choice.moveForBall = &hand;
    choice.cam = t.cam;
    t.room.ballChoiceS = &choice;
    hub.ballChoiceS = &choice;
}
} // namespace

// The jump can begin from either state on its trigger and ends by itself after 0.3 seconds, so
// callers need no second trigger to bring the toy back to standing.
std::shared_ptr<const engine::AnimatorController> toyJumpStates() {
    engine::AnimatorController::Builder states;
    states.state("stand", 1, true)
        .state("jump", 0.3f)
        .transitionFromAny("jump")
        .onTrigger("jump")
        .transition("jump", "stand")
        .atEnd();
    return states.build();
}

void buildHomeRoomToys(engine::World& world, YourRoomLogic& room, MainButtonsLogic& hub) {
    GameObject& canvas = ui::canvas(world, "YourRoomToys", kToysOrder);
    DogPlayLogic* pet = hub.dogPlayLogicS.get();
    // Without a pet the kit carries null for the touch rig and the random events, and the toys are
    // built all the same with those links empty.
    ToyKit kit{world, canvas.transform(), pet ? pet->activateBreedTouchS.get() : nullptr,
               pet ? pet->randomEventsLogicS.get() : nullptr};
    GameObject& root = world.createObject("YourRoomToysWorld");
    root.transform().setLocalScale({kUnit, kUnit, 1});
    Toys t{kit, root.transform(), room, engine::Camera::main()};
    // The floor has a tag of its own, so that touching it can be told from touching the side walls
    // or the ceiling, which share "Untagged".
    wall(world, "Floor", "Floor", root.transform(), {0, kFloorTop - 50}, {2 * kSideX, 100});
    wall(world, "LeftWall", "Untagged", root.transform(), {-kSideX - 50, 0}, {100, 2 * kCeilingY});
    wall(world, "RightWall", "Untagged", root.transform(), {kSideX + 50, 0}, {100, 2 * kCeilingY});
    wall(world, "Ceiling", "Untagged", root.transform(), {0, kCeilingY + 50}, {2 * kSideX, 100});
    mill(t);
    bubbles(t);
    mouth(t);
    glove(t);
    horse(t);
    spring(t);
    kite(t);
    baloons(t);
    balerina(t);
    ufo(t);
    cannon(t);
    balls(t, hub);
    // Runs after the builders because each field is dereferenced without a check. A new toy made
    // with toyRoot must be added to this list, or it will be out as soon as the toys' root is
    // shown. The balls are absent as their chooser is already off.
    for (auto field : {&Room::toy_1mill, &Room::toy_2bubbles, &Room::toy_3mouthy, &Room::toy_5box,
                       &Room::toy_6horse, &Room::toy_7spring, &Room::toy_8kite, &Room::toy_9baloon,
                       &Room::toy_10bale, &Room::toy_11ufo, &Room::toy_12canon})
        (room.*field)->setActive(false);
    room.toysWorld = &root;
    // The toys' root is not a child of the room, so hiding the room does not hide it and its state
    // has to be matched by hand. While buildHomeYourRoom is running the room is switched off, so
    // the toys start hidden too.
    root.setActive(room.gameObject().activeInHierarchy());
}

} // namespace paw::scenes::home
