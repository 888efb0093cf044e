/*
 * Turns a course's data into objects in the world. buildGround makes the line the vehicle drives
 * on and the strips that show it; buildPieces goes through the list and hands each entry to
 * buildPiece. That one first offers the piece to the creature and scenery builders and makes the
 * rest itself. The finish line's logic is handed back up to the caller, while the other pieces are
 * wired up on the spot.
 */
#include "scenes/vehicle/CoursePieces.hpp"

#include "scenes/vehicle/CourseCreatures.hpp"
#include "scenes/vehicle/CourseParts.hpp"
#include "scenes/vehicle/CourseScenery.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "game/vehicle/GasScriptPickup.hpp"
#include "game/vehicle/JumpCamNormal.hpp"
#include "game/vehicle/end/ReachedEndLogic.hpp"
#include "game/vehicle/jumpOutCoin.hpp"
#include "scenes/common/Palette.hpp"

#include <cmath>
#include <memory>
#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Vector2;

constexpr float kGroundDepth = 1;
constexpr Vector2 kPickupSize{0.8f, 0.8f};
constexpr Vector2 kFinishSize{1, 10};
constexpr float kBridgeLength = 8, kBridgeThickness = 0.2f;
constexpr float kCoinZoneAhead = 6; // a hidden coin's zone lies this far before it

// A pick-up shrinks away on "start".
std::shared_ptr<const engine::AnimatorController> pickedAway() {
    // Built once and shared by the pick-ups; it holds no state of a single coin, which lives in
    // that coin's Animator.
    static const auto controller = [] {
        engine::AnimatorController::Builder b;
        // The clip shrinks the object to nothing and switches it off at its last key, so a picked
        // coin's trigger is gone too.
        b.state("idle", engine::AnimationClip("idle", 1, true))
            .state("picked", engine::AnimationClip("picked", 0.25f)
                                 .scale({{0, engine::Vector3::one()}, {1, engine::Vector3{}}})
                                 .activeAt(1, false))
            .transitionFromAny("picked")
            .onTrigger("start");
        return b.build();
    }();
    return controller;
}

GameObject& pickup(engine::World& world, std::string name, std::string tag, Vector2 at, std::string picture) {
    GameObject& o =
        withSprite(placed(world, std::move(name), std::move(tag), at), std::move(picture), {0.9f, 0.9f});
    box(o, kPickupSize, true);
    o.addComponent<engine::Animator>(pickedAway());
    return o;
}

// The finish line's logic when the piece is the finish.
ReachedEndLogic* buildPiece(engine::World& world, const Course& course, const PiecePlace& place,
                            engine::Animator& night) {
    // Course heights are relative, so the ground's own height is added: a coin 1.4 up where the
    // road is 3.25 high goes to 4.65.
    const Vector2 at{place.at.x, course.groundAt(place.at.x) + place.at.y};
    // A builder that answers true has made the piece; going on to the switch would risk making it
    // twice.
    if (buildCreature(world, place.piece, at) || buildScenery(world, place.piece, at, night)) return nullptr;
    switch (place.piece) {
    case Piece::Coin:
        pickup(world, "Coin", "coins", at, "coin");
        break;
    case Piece::HiddenCoin: {
        GameObject& coin = pickup(world, "Coin", "coins", at, "coin");
        // Hidden until its zone wakes it; the zone is a separate object, since a coin that is
        // switched off could not notice the vehicle itself.
        coin.setActive(false);
        // The zone needs its own ground height. For a coin at 179 it lies at 173, on a slope still
        // 0.75 high, while the coin's road is at 0.
        const float zoneX = at.x - kCoinZoneAhead;
        zone(world, "CoinZone", {zoneX, course.groundAt(zoneX)}).addComponent<jumpOutCoin>().enableCoin =
            &coin;
        break;
    }
    case Piece::Fuel:
        pickup(world, "Fuel", "Gas", at, "Vehicles/fuel").addComponent<GasScriptPickup>();
        break;
    case Piece::Bridge: {
        // The place marks the bridge's left end at road level, but objects are placed by their
        // centre, hence the halves: a bridge at 184 is centred on 188 and its top is 0.2 above the
        // road.
        GameObject& plank = withSprite(
            placed(world, "Bridge", "SPIRAL", {at.x + kBridgeLength / 2, at.y + kBridgeThickness / 2}),
            "Course/bridge", {kBridgeLength, kBridgeThickness});
        box(plank, {kBridgeLength, kBridgeThickness}, false);
        plank.getComponent<engine::SpriteRenderer>()->setColor(ui::kWoodColor);
        break;
    }
    case Piece::CamSettle:
        zone(world, "CamSettleZone", at).addComponent<JumpCamNormal>();
        break;
    case Piece::Finish: {
        GameObject& line = withSprite(placed(world, "FinishLine", "Untagged", at), "Vehicles/finish", {2, 2});
        box(line, kFinishSize, true);
        return &line.addComponent<ReachedEndLogic>();
    }
    // A piece that no builder knows is passed over without a word, so a new kind needs a case in
    // one of the three.
    default:
        break;
    }
    return nullptr;
}
} // namespace

void buildGround(engine::World& world, const Course& course) {
    // The collider is the bare line; the strips are pictures without colliders of their own.
    for (const auto& chain : course.ground) {
        GameObject& ground = placed(world, "Ground", "Floor", {0, 0});
        ground.addComponent<engine::EdgeCollider2D>().setPoints(chain);
        // Starts at the second point, so a chain of none or one draws nothing.
        for (size_t i = 1; i < chain.size(); ++i) {
            const Vector2 a = chain[i - 1], b = chain[i];
            const Vector2 along = b - a;
            const float length = along.magnitude();
            const float angle = std::atan2(along.y, along.x) * engine::Mathf::Rad2Deg;
            // The offset points to the right of the direction of travel, which is down for a chain
            // going left to right. From (28, 0) to (44, 4) the angle is about 14 degrees and the
            // middle moves from (36, 2) to about (36.12, 1.51). Points in the reverse order would
            // put the strips on top of the road.
            const float rad = angle * engine::Mathf::Deg2Rad;
            // Each stretch is a strip hanging below its line.
            const Vector2 mid = (a + b) * 0.5f + Vector2{std::sin(rad), -std::cos(rad)} * (kGroundDepth / 2);
            GameObject& strip = world.createObject("GroundStrip", &ground.transform());
            strip.transform().setPosition(mid);
            strip.transform().setRotationZ(angle);
            withSprite(strip, "Course/ground", {length, kGroundDepth})
                .getComponent<engine::SpriteRenderer>()
                ->setColor(ui::kGreenColor);
        }
    }
}

// Null when the course has no finish; with several, the last one in the list is answered, though
// all are built.
ReachedEndLogic* buildPieces(engine::World& world, const Course& course, engine::Animator& night) {
    ReachedEndLogic* finish = nullptr;
    for (const PiecePlace& place : course.pieces)
        if (ReachedEndLogic* line = buildPiece(world, course, place, night)) finish = line;
    return finish;
}

} // namespace paw::scenes::vehicle
