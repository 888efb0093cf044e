/*
 * Builds the garden's two template objects, a flower and a butterfly, together with the animator
 * controllers that drive them. The flower carries its picture, collider, touch logic and animator
 * on one child under a root, and its closing clip destroys that root through the parent link, so
 * this nesting must stay. The butterfly splits its motion in two: physics moves the root while a
 * looping flight clip moves the wings inside it. Flights are registered by name in
 * animationResources, and logic components are wired by pointer, so a part is created before the
 * field that refers to it.
 */
#include "scenes/home/garden/HomeGarden.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/animation/AnimationResources.hpp"
#include "game/core/lifecycle/timerLogic.hpp"
#include "game/garden/FlowerLogicSet.hpp"
#include "game/garden/butLogicSet.hpp"
#include "game/garden/floweTouchLogic.hpp"
#include "game/garden/flowerFoliage.hpp"
#include "game/garden/randomStartFlowe.hpp"
#include "game/garden/randomStartFlowerStart.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

#include <cmath>
#include <numbers>

namespace paw::scenes::home {

namespace {
using engine::AnimationClip;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// Flower sizes are in container units: a level-1 container is 120 pixels to the unit.
constexpr Vector2 kFlowerSize{0.8f, 1.2f};
// Butterfly sizes are in its own units: 16 pixels to the unit, 40 for the large one.
constexpr Vector2 kButterflySize{4, 3};
// Half of the butterfly's width of 4, so the trigger spans it from side to side: 32 pixels at 16
// to the unit, 80 for the large one.
constexpr float kButterflyRadius = 2;
// Light, so a bound's push of 250 turns it round at once.
constexpr float kButterflyMass = 0.05f;
constexpr float kButterflyDamping = 0.3f;
constexpr float kFlightSeconds = 4;

GameObject& part(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at) {
    return ui::box(world, std::move(name), parent, size, at);
}

// The triggers bend, reset and out work from any state, so a flower can be bent or wilt halfway
// through another clip. Bending returns to idle by itself at its end; "out" has no such step,
// because its last event removes the object.
std::shared_ptr<const engine::AnimatorController> flowerStates() {
    engine::AnimatorController::Builder b;
    b.trigger("bend").trigger("reset").trigger("out").boolParameter("main");
    b.state("idle", 2, true);
    // The hook call names no state: it belongs to the state declared just before it, so such pairs
    // must stay together when states are moved.
    attachStateHook<randomStartFlowerStart>(b);
    // Key times are fractions of the clip, so the squash to 1.35 by 1.0 comes a quarter of a
    // second into this half second. It starts and ends at 1.2, the scale from which "out" shrinks,
    // so the size does not jump between the two.
    b.state("bend", AnimationClip("bend", 0.5f)
                        .scale({{0, Vector3{1.2f, 1.2f, 0}},
                                {0.5f, Vector3{1.35f, 1.0f, 0}},
                                {1, Vector3{1.2f, 1.2f, 0}}}));
    attachStateHook<randomStartFlowe>(b);
    // The tutorial bed wilts away when the cat has passed; its copies go with it.
    b.state("out", AnimationClip("out", 0.6f)
                       .scale({{0, Vector3{1.2f, 1.2f, 0}}, {1, Vector3{0, 0, 0}}})
                       .event(1, [](engine::Animator& a) {
                           // The animator sits on the flower, so its parent is the container made
                           // by flowerTemplate; destroying the flower alone would leave an empty
                           // container behind. Without a parent nothing is destroyed.
                           if (Transform* copy = a.transform().parent())
                               a.world().destroy(copy->gameObject());
                       }));
    b.defaultState("idle");
    b.transitionFromAny("out").onTrigger("out");
    b.transitionFromAny("bend").onTrigger("bend");
    b.transitionFromAny("idle").onTrigger("reset");
    b.transition("bend", "idle").atEnd();
    return b.build();
}

// Starts and ends at 0.75, the height at which flowerTemplate places the hint, so neither showing
// it nor repeating the loop makes it jump.
std::shared_ptr<const engine::AnimatorController> moveHint() {
    engine::AnimatorController::Builder b;
    b.state(
        "move",
        AnimationClip("move", 1, true)
            .position({{0, Vector3{0, 0.75f, 0}}, {0.5f, Vector3{0, 0.9f, 0}}, {1, Vector3{0, 0.75f, 0}}}));
    return b.build();
}

// One flight path, in the butterfly's units around its place: five loops of different shapes,
// each also mirrored.
std::shared_ptr<const engine::AnimatorController> flight(int shape, bool mirror) {
    // t runs from 0 to 1 over one loop. Both sines make a whole number of turns, so the path ends
    // where it began. Shape 1 turns twice in x and once in y: at t = 0.125 it is at (6, 2.32) and
    // at t = 0.25 at (0, 3.2); mirrored, the first point is (-6, 2.32).
    auto at = [shape, mirror](float t) {
        const float a = 2 * std::numbers::pi_v<float> * t;
        const float x = 6 * std::sin(a * static_cast<float>(1 + shape % 2));
        const float y =
            3 * std::sin(a * static_cast<float>(1 + shape / 2)) + static_cast<float>(shape) * 0.2f;
        return Vector3{mirror ? -x : x, y, 0};
    };
    // Eight equal steps, the ninth key closing the loop. The fastest sine is y of shape 4 with
    // three turns, which leaves fewer than three keys to a turn; a faster one would need more keys
    // to keep its form.
    engine::AnimationCurve<Vector3> path{{0, at(0)},           {0.125f, at(0.125f)}, {0.25f, at(0.25f)},
                                         {0.375f, at(0.375f)}, {0.5f, at(0.5f)},     {0.625f, at(0.625f)},
                                         {0.75f, at(0.75f)},   {0.875f, at(0.875f)}, {1, at(1)}};
    engine::AnimatorController::Builder b;
    AnimationClip clip("fly", kFlightSeconds, true);
    clip.position(std::move(path));
    b.state("fly", std::move(clip));
    return b.build();
}
} // namespace

// Registers ten controllers, named by the shape counted from 1: shape 2 gives butterfly3 and
// butterfly3mirror.
void addButterflyFlights() {
    for (int shape = 0; shape < 5; ++shape)
        for (bool mirror : {false, true})
            animationResources::add(std::string(FlowerLogicSet::materialPath) + "butterfly" +
                                        std::to_string(shape + 1) + (mirror ? "mirror" : ""),
                                    flight(shape, mirror));
}

GameObject& flowerTemplate(World& world, Transform* parent, const GardenPrefabTies& ties) {
    GameObject& root = world.createUIObject(std::string(GardenLogic::flowerTemplateName), parent);
    auto& set = root.addComponent<FlowerLogicSet>();
    set.thisTransform = &root.transform();

    GameObject& flower = part(world, "flower", root.transform(), kFlowerSize, {0, 0});
    flower.setTag(std::string(floweTouchLogic::grabTag));
    auto& look = flower.addComponent<engine::Image>();
    look.setSprite(std::string(FlowerLogicSet::materialPath) + "flower1");
    flower.addComponent<engine::BoxCollider2D>().setSize(kFlowerSize);
    auto& touch = flower.addComponent<floweTouchLogic>();
    touch.animator = &flower.addComponent<engine::Animator>(flowerStates());
    // Looked up by type, so the collider has to be on the flower before this line.
    touch.boxColider2D = flower.getComponent<engine::BoxCollider2D>();
    touch.colorMaterial = &look;
    touch.gardenLogic = ties.garden;
    touch.timerLogicS = ties.clock;
    touch.coinsUpdateS = ties.coins;
    GameObject& leaves =
        ui::withPicture(part(world, "leaves", flower.transform(), {1, 0.3f}, {0, -0.5f}), "Garden/leaves");
    leaves.addComponent<flowerFoliage>();
    // An empty point at the flower's foot: -0.6 is half of its height of 1.2. As a child it
    // follows the flower.
    touch.moveTrans = &part(world, "moveTrans", flower.transform(), {0.1f, 0.1f}, {0, -0.6f}).transform();

    // The hint rides on the flower, so it goes where the flower is dragged.
    GameObject& hint =
        ui::withPicture(part(world, "imgMove", flower.transform(), {0.5f, 0.2f}, {0, 0.75f}), "Garden/moveHint");
    hint.addComponent<engine::Animator>(moveHint());
    hint.setActive(false);

    set.flower = &flower;
    set.floweTouchLogicS = &touch;
    set.imgMove = &hint;
    set.meshRenderer = &look;
    set.parentSet = parent;
    return root;
}

// The parent is dereferenced here, unlike in flowerTemplate, so it must not be null. The animator
// belongs on the wings: on the root, its clip would write the same position that the physics
// moves.
GameObject& butterflyTemplate(World& world, Transform* parent) {
    GameObject& root =
        part(world, std::string(GardenLogic::butterflyTemplateName), *parent, kButterflySize, {0, 0});
    auto& body = root.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    body.setMass(kButterflyMass);
    body.setLinearDamping(kButterflyDamping);
    auto& trigger = root.addComponent<engine::CircleCollider2D>();
    trigger.setRadius(kButterflyRadius);
    // A trigger reports contacts without blocking, so the butterfly is not stopped by what it
    // flies into.
    trigger.setIsTrigger(true);
    GameObject& wings = part(world, "wings", root.transform(), kButterflySize, {0, 0});
    auto& look = wings.addComponent<engine::Image>();
    look.setSprite(std::string(FlowerLogicSet::materialPath) + "butterfly");
    // Lets touches pass through the picture to what lies beneath it.
    look.setRaycastTarget(false);
    auto& logic = root.addComponent<butLogicSet>();
    logic.parentSet = parent;
    logic.animator = &wings.addComponent<engine::Animator>(animationResources::load("Garden/butterfly1"));
    logic.spriteRenderer = &look;
    logic.transformIs = &root.transform();
    logic.body = &body;
    return root;
}

} // namespace paw::scenes::home
