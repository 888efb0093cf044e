/*
 * Builds what surrounds the road: the layers behind it, the change between day and night, and the
 * set pieces that a passing vehicle sets off. buildBackdrop comes first, as it makes the animator
 * that buildScenery later gives to the day and night zones. The set pieces share one scheme: the
 * objects are made, some of them switched off, and a trigger zone gets plain pointers to them.
 * Those pointers hold no ownership, so the objects must last as long as their zones can fire.
 */
#include "scenes/vehicle/CourseScenery.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/vehicle/scenery/DisableButterflies.hpp"
#include "game/vehicle/scenery/DisableRockOnOut.hpp"
#include "game/vehicle/scenery/Parallax.hpp"
#include "game/vehicle/scenery/dayNightLogic.hpp"
#include "game/vehicle/scenery/disableWoodPile.hpp"
#include "game/vehicle/scenery/startButterflies.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/vehicle/CourseParts.hpp"

#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Vector2;
using engine::World;

constexpr engine::Color kNightColor{0.08f, 0.1f, 0.22f, 1};
struct Layer {
    const char* name;
    const char* picture;
    Vector2 size;
    float y;
    float effect;
    int order;
};
// Far hills that nearly keep up with the camera, nearer trees that lag.
constexpr Layer kLayers[] = {{"FarHills", "Course/hills", {24, 7}, 3.5f, 0.8f, -3},
                             {"NearTrees", "Course/trees", {12, 5}, 2.5f, 0.5f, -2}};
// Both are measured from the piece's own x: with butterflies at 60 the flock is at 65 and the zone
// that ends it at 85.
constexpr float kButterfliesAhead = 5, kButterfliesGoneAfter = 25;
constexpr Vector2 kButterflySize{0.5f, 0.5f};
constexpr engine::Color kButterflyColor{1, 0.6f, 0.85f, 1};
constexpr Vector2 kPileSize{1.6f, 1.2f}, kBitSize{0.35f, 0.35f};
constexpr float kLogRadius = 0.3f, kWoodZoneAhead = 3;

// One controller for day and night, whose states do their work on entry by painting the camera's
// background. The transition built here leads to "normal"; none leads to "night".
std::shared_ptr<const engine::AnimatorController> nightAndDay() {
    static const auto controller = [] {
        // The inner function copies the colour, because it is called long after this one has
        // returned.
        const auto sky = [](engine::Color c) {
            return [c](engine::Animator& a, const std::string&) {
                // The camera is found through the animator's parents, which is why buildBackdrop
                // hangs the object under it. Without a camera nothing is painted.
                if (auto* camera = a.gameObject().getComponentInParent<engine::Camera>())
                    camera->setBackgroundColor(c);
            };
        };
        engine::AnimatorController::Builder b;
        b.state("night", 1, true).onEnter(sky(kNightColor));
        b.state("normal", 1, true).onEnter(sky(ui::kSkyColor));
        b.transitionFromAny("normal").onTrigger("normal");
        return b.build();
    }();
    return controller;
}

GameObject& sprite(World& world, std::string name, GameObject* parent, std::string picture, Vector2 size,
                   Vector2 at, int order = 1) {
    GameObject& o =
        withSprite(placed(world, std::move(name), "Untagged", at, parent), std::move(picture), size);
    // Replaces the order that withSprite has just set, so it has to come after it.
    o.getComponent<engine::SpriteRenderer>()->setSortingOrder(order);
    return o;
}

// A layer with a copy on either side, so the jump of its origin one width on is never seen.
void layer(World& world, const Layer& l, engine::Camera& camera) {
    GameObject& centre = sprite(world, l.name, nullptr, l.picture, l.size, {0, l.y}, l.order);
    // The copies are children and move with the centre. For the hills, 24 wide, they stand at -24
    // and 24, so the three together cover -36 to 36.
    for (float side : {-1.0f, 1.0f})
        sprite(world, std::string(l.name) + "Copy", &centre, l.picture, l.size, {side * l.size.x, l.y},
               l.order);
    auto& parallax = centre.addComponent<Parallax>();
    parallax.cam = &camera.gameObject();
    parallax.parallaxEffect = l.effect;
}

// Two zones work the flock in turn. The first holds pointers to the flock and to the second zone,
// both of which start switched off; the second holds pointers back to the flock and the first
// zone.
void butterflies(World& world, Vector2 at) {
    GameObject& flock = placed(world, "Butterflies", "Untagged", {at.x + kButterfliesAhead, at.y + 1.5f});
    // Positions are given in the world, so the flock's x is added by hand: a flock at 65 has its
    // butterflies at 64.2 and 65.6.
    for (float dx : {-0.8f, 0.6f})
        sprite(world, "Butterfly", &flock, "Course/butterfly", kButterflySize,
               {flock.transform().position().x + dx, at.y + 1.5f});
    engine::ParticleSystem::Settings flutter;
    flutter.startLifetime = 4;
    flutter.startSpeed = 0.4f;
    flutter.startSize = 0.12f;
    flutter.startColor = kButterflyColor;
    flutter.rateOverTime = 3;
    flock.addComponent<engine::ParticleSystem>(flutter);
    flock.setActive(false);
    GameObject& start = zone(world, "ButterflyZone", at);
    auto& gone = zone(world, "ButterfliesGone", {at.x + kButterfliesGoneAfter, at.y})
                     .addComponent<DisableButterflies>();
    gone.DisableThis = &flock;
    gone.DisableColiderForEnable = &start;
    // Off from the start, so this zone cannot end the flock before it has been woken.
    gone.gameObject().setActive(false);
    auto& out = start.addComponent<startButterflies>();
    out.enableThis = &flock;
    out.enableDisableListener = &gone.gameObject();
}

// A heap of stones that bursts as the vehicle drives through it.
void rockPile(World& world, Vector2 at) {
    GameObject& pile =
        sprite(world, "RockPile", nullptr, "Course/rock", kPileSize, {at.x, at.y + kPileSize.y / 2});
    // The zone stands at the pile's own x, unlike the wood pile's, which lies ahead of it.
    auto& clear = zone(world, "RockPileZone", at).addComponent<DisableRockOnOut>();
    clear.DisableThis = &pile;
    GameObject& dust =
        sprite(world, "RockFx", nullptr, "Course/dust", kPileSize, {at.x, at.y + kPileSize.y / 2});
    dust.setActive(false);
    clear.RockFx = &dust;
    clear.multipleRocks = true;
    // Fills as many slots as the logic has, so the number of bits is set there and not here.
    for (size_t i = 0; i < clear.RockFxMore.size(); ++i) {
        // The 4.5 centres ten bits on the pile. The first is then 1.35 to the left and 0.95 up,
        // the fifth 0.15 to the left and 0.55 up, which gives a shallow V.
        const float spread = static_cast<float>(i) - 4.5f;
        GameObject& bit = sprite(world, "RockFx" + std::to_string(i + 1), nullptr, "Course/rock", kBitSize,
                                 {at.x + spread * 0.3f, at.y + 0.5f + 0.1f * std::abs(spread)});
        bit.setActive(false);
        clear.RockFxMore[i] = &bit;
    }
}

// Six logs stacked three, two, one; they let the vehicle through as the pile comes down.
void woodPile(World& world, Vector2 at) {
    GameObject& pile = placed(world, "WoodPile", "Untagged", at);
    // Follows the order of the slots in clear.logs and needs a place for each of them: up the left
    // side, over the top, down the right, then the rest of the bottom row. Logs in a row are 0.6
    // apart, twice the radius, so they just touch.
    const Vector2 logsAt[] = {{-0.6f, 0.3f}, {-0.3f, 0.8f}, {0, 1.3f}, {0.3f, 0.8f}, {0, 0.3f}, {0.6f, 0.3f}};
    auto& clear = zone(world, "WoodPileZone", {at.x - kWoodZoneAhead, at.y}).addComponent<disableWoodPile>();
    clear.DisableThis = &pile;
    // The zone is given itself here, where the butterflies' second zone is given the first.
    clear.DisableColiderForEnable = &clear.gameObject();
    for (size_t i = 0; i < clear.logs.size(); ++i) {
        GameObject& log = sprite(world, "Log" + std::to_string(i + 1), &pile, "Course/log",
                                 {2 * kLogRadius, 2 * kLogRadius}, {at.x + logsAt[i].x, at.y + logsAt[i].y});
        // Set on every log, since the pile's parent object has no collider.
        auto& round = log.addComponent<engine::CircleCollider2D>();
        round.setRadius(kLogRadius);
        round.setIsTrigger(true);
        clear.logs[i] = &log;
    }
}
} // namespace

// The animator it answers is the `night` that buildPieces asks for, so the backdrop has to be
// built before the pieces.
engine::Animator& buildBackdrop(World& world, engine::Camera& camera) {
    for (const Layer& l : kLayers)
        layer(world, l, camera);
    GameObject& night = world.createObject("DayNight", &camera.transform());
    auto& animator = night.addComponent<engine::Animator>(nightAndDay());
    // Starts disabled, so the controller's states do not repaint the sky until the animator is
    // enabled.
    animator.setEnabled(false);
    return animator;
}

// True means the piece was made here; false means nothing was made and the caller must deal with
// it.
bool buildScenery(World& world, Piece piece, Vector2 at, engine::Animator& night) {
    switch (piece) {
    case Piece::NightZone:
    case Piece::DayZone: {
        auto& turn = zone(world, piece == Piece::NightZone ? "NightZone" : "DayZone", at)
                         .addComponent<dayNightLogic>();
        turn.cameraAnim = &night;
        // The two kinds differ in this flag and in their name; both zones work the same animator.
        turn.setNight = piece == Piece::NightZone;
        return true;
    }
    case Piece::Butterflies:
        butterflies(world, at);
        return true;
    case Piece::RockPile:
        rockPile(world, at);
        return true;
    case Piece::WoodPile:
        woodPile(world, at);
        return true;
    default:
        return false;
    }
}

} // namespace paw::scenes::vehicle
