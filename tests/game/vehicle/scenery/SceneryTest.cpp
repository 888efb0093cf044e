/*
 * Tests the scenery scripts one at a time in a small world built by hand, without loading a level.
 * make creates named objects, the test wires them into a script's public fields, and a zone is
 * entered by calling onTriggerEnter2D directly, so no physics has to bring the two together.
 * Frames and time are advanced explicitly between the steps. Tests that loop over cases destroy
 * their objects at the end of each round, because the next one reuses the same names.
 */
#include "tests/support/TestGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/vehicle/scenery/DisableAfterBridge.hpp"
#include "game/vehicle/scenery/DisableRockOnOut.hpp"
#include "game/vehicle/scenery/Parallax.hpp"
#include "game/vehicle/scenery/dayNightLogic.hpp"
#include "game/vehicle/scenery/disableWoodPile.hpp"
#include "game/vehicle/scenery/paralaxdve.hpp"
#include "game/vehicle/scenery/startButterflies.hpp"
#include "game/vehicle/setDogWalkOnStart.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

struct Scenery : ::testing::Test {
    TestGame game;
    engine::World& world() { return game.world(); }
    // With a parent, the new object is attached first and then placed, and the position given is
    // the world one.
    engine::GameObject& make(std::string name, engine::Vector3 at = {},
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& o =
            world().createObject(std::move(name), parent ? &parent->transform() : nullptr);
        o.transform().setPosition(at);
        return o;
    }
    // The vehicle, as the zones meet it.
    engine::Collider2D& vehicle() {
        // Created on first use and then reused, so entering a zone twice is done by the same
        // vehicle. The "Player" tag is set before the collider is handed out; the bridge test
        // shows that an untagged collider clears nothing.
        if (!vehicle_) {
            engine::GameObject& v = make("Variant1");
            v.setTag("Player");
            vehicle_ = &v.addComponent<engine::BoxCollider2D>();
        }
        return *vehicle_;
    }

private:
    // Points into the world, which owns the component; null until a test first asks for the
    // vehicle.
    engine::Collider2D* vehicle_ = nullptr;
};

// One camera position and where the layer should end up, with the origin it counts from.
struct ParallaxCase {
    float effect;
    float cameraX;
    float tileOrigin; // after the camera has stood there a frame
    float layerX;
};

// Layers 10 wide at x 0: 1 rides with the camera and never re-tiles; 0 stays and re-tiles once the
// camera is a width past it; between, the layer lags behind by its share.
TEST_F(Scenery, ParallaxLayersFollowByTheirShareAndReTileOneWidthOn) {
    // Take effect 0.5 and camera 30: the camera has gained 15 on the layer, more than its width of
    // 10, so the origin moves to 10 and the layer stands at 10 + 15 = 25. With effect 0, a camera
    // at 9.9 is still within the width and 10.1 is past it.
    const ParallaxCase cases[] = {{1, 25, 0, 25},     {1, -25, 0, -25},      {0, 9.9f, 0, 0},
                                  {0, 10.1f, 10, 10}, {0, -10.1f, -10, -10}, {0.5f, 30, 10, 25}};
    for (const ParallaxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << " camera " << c.cameraX);
        engine::GameObject& camera = make("Main Camera");
        engine::GameObject& layer = make("Hills");
        auto& sprite = layer.addComponent<engine::SpriteRenderer>();
        sprite.setSprite("Course/hills");
        sprite.setSize({10, 4});
        auto& parallax = layer.addComponent<Parallax>();
        parallax.cam = &camera;
        parallax.parallaxEffect = c.effect;
        // Lets the layer take its width and origin while the camera is still at 0, before the
        // move.
        game.frame();
        EXPECT_FLOAT_EQ(parallax.length, 10);
        camera.transform().setPosition({c.cameraX, 0, 0});
        // Two frames, so that an origin moved in the first is also reflected in the layer's
        // position by the second.
        game.frame();
        game.frame();
        EXPECT_FLOAT_EQ(parallax.startpos, c.tileOrigin);
        EXPECT_FLOAT_EQ(layer.transform().position().x, c.layerX);
        world().destroy(camera);
        world().destroy(layer);
        game.frame();
    }
}

TEST_F(Scenery, ALayerMovesAgainstTheCameraByItsFactor) {
    auto& layer = make("Clouds", {4, 2, 0}).addComponent<paralaxdve>();
    layer.parallaxFactor = 0.25f;
    layer.Move(8);
    // A move of 8 at factor 0.25 shifts the layer by 2 the other way, from 4 to 2.
    EXPECT_FLOAT_EQ(layer.transform().localPosition().x, 2);
}

// One zone entry: which kind of zone, whether it was night already, and the camera state and flag
// expected afterwards.
struct DayNightCase {
    bool nightZone;
    bool nightBefore;
    const char* stateAfter; // the camera's; empty while its animator is off
    bool nightAfter;
};

TEST_F(Scenery, NightZonesTurnTheCameraAndADayZoneByDayDoesNothing) {
    engine::AnimatorController::Builder b;
    // No trigger leads to "night", so the camera gets there by having its animator switched on,
    // while "normal" can be triggered from any state.
    b.state("night", 1, true).state("normal", 1, true).transitionFromAny("normal").onTrigger("normal");
    const auto controller = b.build();
    const DayNightCase cases[] = {
        {true, false, "night", true}, {false, true, "normal", false}, {false, false, "", false}};
    for (const DayNightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "night zone " << c.nightZone << " night before " << c.nightBefore);
        engine::GameObject& camera = make("Main Camera");
        auto& animator = camera.addComponent<engine::Animator>(controller);
        // The animator starts out matching the time of day: running at night, off by day.
        animator.setEnabled(c.nightBefore);
        auto& zone = make("DayNightZone").addComponent<dayNightLogic>();
        zone.cameraAnim = &animator;
        zone.setNight = c.nightZone;
        // The flag belongs to the class and outlives each zone, so every case has to set it.
        dayNightLogic::isNight = c.nightBefore;
        game.frame();
        zone.onTriggerEnter2D(vehicle());
        game.frame();
        // By day with a day zone the animator must stay off; merely enabling it would start the
        // night state.
        EXPECT_EQ(animator.enabled() ? animator.currentStateName() : std::string(), c.stateAfter);
        EXPECT_EQ(static_cast<bool>(dayNightLogic::isNight), c.nightAfter);
        world().destroy(camera);
        world().destroy(zone.gameObject());
        game.frame();
    }
}

TEST_F(Scenery, AButterflyZoneLetsThemOutAndArmsTheirClearing) {
    engine::GameObject& butterflies = make("Butterflies");
    engine::GameObject& clearing = make("ButterfliesGone");
    // Both start hidden, so finding them active afterwards is the zone's doing.
    butterflies.setActive(false);
    clearing.setActive(false);
    auto& zone = make("ButterflyZone").addComponent<startButterflies>();
    zone.enableThis = &butterflies;
    zone.enableDisableListener = &clearing;
    zone.onTriggerEnter2D(vehicle());
    EXPECT_TRUE(butterflies.activeSelf());
    EXPECT_TRUE(clearing.activeSelf());
}

TEST_F(Scenery, APassedBridgeGoesWithItsColliderAndTheZone) {
    engine::GameObject& piece = make("Crops");
    engine::GameObject& solid = make("CropsSolid");
    engine::GameObject& bridge = make("Bridge");
    auto& zone = make("AfterBridge").addComponent<DisableAfterBridge>();
    zone.DisableThis = &piece;
    zone.DisableColiderForEnable = &solid;
    zone.DisableThisBridge = &bridge;
    // A collider without the player's tag, to show that entry by something else is ignored.
    engine::Collider2D& other = make("Rock").addComponent<engine::BoxCollider2D>();
    zone.onTriggerEnter2D(other);
    EXPECT_TRUE(bridge.activeSelf()) << "only the vehicle clears";
    zone.onTriggerEnter2D(vehicle());
    // The zone switches itself off along with the pieces, so it is checked in the same list.
    for (engine::GameObject* gone : {&piece, &solid, &bridge, &zone.gameObject()})
        EXPECT_FALSE(gone->activeSelf()) << gone->name();
}

TEST_F(Scenery, ASecondRockZoneEntryStartsNoSecondClearing) {
    engine::GameObject& pile = make("RockPile");
    engine::GameObject& dust = make("RockFx");
    dust.setActive(false);
    auto& zone = make("RockZone").addComponent<DisableRockOnOut>();
    zone.DisableThis = &pile;
    zone.RockFx = &dust;
    zone.onTriggerEnter2D(vehicle());
    EXPECT_TRUE(dust.activeSelf());
    game.advance(1);
    zone.onTriggerEnter2D(vehicle());
    // Counted from the first entry this is 0.1 s past its clearing time, so the pile goes on the
    // first schedule even though a second entry came 1 s later.
    game.advance(DisableRockOnOut::clearAfter - 1 + 0.1);
    EXPECT_FALSE(pile.activeSelf());
    EXPECT_FALSE(zone.gameObject().activeSelf());
    // Put back so that a second clearing would be visible. It would fall due 1 s after the first,
    // 0.9 s from here, and the 1.2 s below reach past that.
    pile.setActive(true);
    game.advance(1.2);
    EXPECT_TRUE(pile.activeSelf()) << "the second entry scheduled nothing";
}

TEST_F(Scenery, AWoodPileCollapsesFromTheOutsideIn) {
    engine::GameObject& pile = make("WoodPile");
    auto& zone = make("WoodZone").addComponent<disableWoodPile>();
    zone.DisableThis = &pile;
    // Fills every slot the zone has. Slot 0 holds "Log1", so names and the numbers used below run
    // one ahead of the index.
    for (size_t i = 0; i < zone.logs.size(); ++i) {
        engine::GameObject& log = make("Log" + std::to_string(i + 1), {}, &pile);
        log.addComponent<engine::CircleCollider2D>();
        zone.logs[i] = &log;
    }
    // Takes the log's number from 1 and tells whether its collider still holds; the log object
    // itself is not looked at.
    const auto solid = [&](size_t log) {
        return zone.logs[log - 1]->getComponent<engine::CircleCollider2D>()->enabled();
    };
    zone.onTriggerEnter2D(vehicle());
    // The outer pair, 1 and 6, gives way on entry without any delay, while the four between them
    // still hold.
    EXPECT_FALSE(solid(1) || solid(6));
    EXPECT_TRUE(solid(2) && solid(5) && solid(3) && solid(4));
    // The extra 0.05 s is added once and carries through the later waits, keeping each check just
    // behind its step.
    game.advance(disableWoodPile::pairStep + 0.05);
    EXPECT_FALSE(solid(2) || solid(5));
    EXPECT_TRUE(solid(3) && solid(4));
    game.advance(disableWoodPile::pairStep);
    EXPECT_FALSE(solid(3) || solid(4));
    // With the last pair gone the pile stays visible for goneAfterLast more, so removing it is a
    // step of its own.
    EXPECT_TRUE(pile.activeSelf());
    game.advance(disableWoodPile::goneAfterLast);
    EXPECT_FALSE(pile.activeSelf());
}

// A breed, the figure that should take the seat, and the position and tilt expected for it.
struct SeatCase {
    const char* breed;
    const char* seated;
    engine::Vector2 at;
    float tilt;
};

// The lobby seat at (100, 50), the first breed's offset (-6, 10), the second's (12, 8).
TEST_F(Scenery, EachBreedSitsAtItsLobbyOffsetTiltedItsWay) {
    // Seat plus offset: 100 - 6 and 50 + 10 give (94, 60) for the first breed, 100 + 12 and 50 + 8
    // give (112, 58) for the second.
    const SeatCase cases[] = {
        {"bordercolli", "zeviWalkSeqA_NOFF", {94, 60}, setDogWalkOnStart::firstBreedTilt},
        {"shibainu", "bramzoWalkSeq_NOFF", {112, 58}, setDogWalkOnStart::secondBreedTilt}};
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.breed);
        // Set before the seat exists and runs its first frame, in which the figure is chosen.
        ReturnInfo::getBreed = std::string(c.breed);
        engine::GameObject& seat = make("rider", {100, 50, 0});
        engine::GameObject& first = make("zeviWalkSeqA_NOFF");
        engine::GameObject& second = make("bramzoWalkSeq_NOFF");
        // Both figures start hidden, so the active one afterwards has been switched on by the
        // script.
        first.setActive(false);
        second.setActive(false);
        auto& rider = seat.addComponent<setDogWalkOnStart>();
        rider.dog1 = &first;
        rider.dog2 = &second;
        // Both flags are on in either case; the seat without them is not covered here.
        rider.isLobby = rider.offsetDoggo = true;
        rider.offsetX = -6;
        rider.offsetY = 10;
        rider.Bramzo_offsetX = 12;
        rider.Bramzo_offsetY = 8;
        game.frame();
        engine::GameObject& pet = first.name() == c.seated ? first : second;
        engine::GameObject& other = &pet == &first ? second : first;
        EXPECT_TRUE(pet.activeSelf());
        EXPECT_FALSE(other.activeSelf());
        EXPECT_EQ(pet.transform().parent(), &seat.transform());
        EXPECT_FLOAT_EQ(pet.transform().position().x, c.at.x);
        EXPECT_FLOAT_EQ(pet.transform().position().y, c.at.y);
        EXPECT_FLOAT_EQ(pet.transform().rotationZ(), c.tilt);
        // The seated pet is by now a child of the seat and goes with it, so the other figure is
        // the one left to destroy separately.
        world().destroy(seat);
        world().destroy(other);
        game.frame();
    }
}

} // namespace
} // namespace paw::test
