/*
 * Loads whole levels and checks what surrounds the drive: the pet on the vehicle, the scrolling
 * hills and Zaru's offer. The fixture's breed and startMode are read on opening, so a test sets
 * them before openLevel. A test that opens several levels restarts the game and clears the
 * recorded loads in between.
 */
#include "tests/game/vehicle/LevelFixture.hpp"
#include "tests/support/GasOnTheGround.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "game/vehicle/ZaruStableSkateLogic.hpp"
#include "game/vehicle/scenery/Parallax.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

// Here an object that can be looked up by name counts as shown.
struct LevelScenery : LevelFixture {
    bool shown(std::string_view name) const { return game.find(name) != nullptr; }
};

// Each breed rides its own figure on the vehicle shown.
TEST_F(LevelScenery, TheCurrentBreedRidesTheVehicle) {
    const struct {
        const char* breed;
        const char* rides;
        const char* stays;
    } cases[] = {{"bordercolli", "zeviWalkSeqA_NOFF", "bramzoWalkSeq_NOFF"},
                 {"shibainu", "bramzoWalkSeq_NOFF", "zeviWalkSeqA_NOFF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breed);
        // Each breed gets a fresh game, and the load record is emptied so that the next opening is
        // not mistaken for an earlier one.
        game.restart();
        loads.clear();
        breed = c.breed;
        openLevel(2);
        engine::GameObject* pet = game.find(c.rides);
        ASSERT_NE(pet, nullptr);
        // The figure hangs from "Rider", and that in turn from the vehicle being driven, so the
        // pet moves with the vehicle.
        EXPECT_EQ(pet->transform().parent()->gameObject().name(), "Rider");
        EXPECT_EQ(pet->transform().parent()->parent(), &drive()->transform());
        EXPECT_FALSE(shown(c.stays));
    }
}

TEST_F(LevelScenery, TheBackdropScrollsBehindTheRoad) {
    openLevel(2);
    auto* hills = game.find("FarHills")->getComponent<Parallax>();
    ASSERT_NE(hills, nullptr);
    EXPECT_EQ(hills->cam.get(), &camera().gameObject());
    // Noted before driving, since the layer's origin changes when it re-tiles.
    const float origin = hills->startpos;
    GasOnTheGround pedals(gas());
    for (int frame = 0; frame < 240; ++frame) {
        // The pedal helper acts ahead of every frame, so its input is in place when that frame
        // runs.
        pedals.beforeFrame();
        game.frame();
    }
    const float cameraX = camera().transform().position().x;
    // Fatal, because with the camera still near 0 the formula below would hold even for a layer
    // that never moved.
    ASSERT_GT(cameraX, 5) << "the camera followed the vehicle on";
    EXPECT_FLOAT_EQ(hills->startpos, origin) << "the camera has not gone a width past them";
    // Origin plus the camera's share: an origin of 2, a camera at 10 and an effect of 0.5 put the
    // layer at 7. This holds as long as the origin has not shifted, hence the check before it.
    EXPECT_FLOAT_EQ(hills->transform().position().x, origin + cameraX * hills->parallaxEffect);
}

// A watched ad from the offer seats Zaru on the pet with its timer; the offer goes.
TEST_F(LevelScenery, ZarusOfferWatchedSeatsZaruOnThePetWithItsTimer) {
    openLevel(2);
    ASSERT_TRUE(shown("ZaruOffer"));
    EXPECT_FALSE(shown("ZaruTimer"));
    // The outcome is queued before the tap, so that it is there when the offer asks for its ad.
    game.adsOne().script().push(platform::AdOutcome::Watched);
    ASSERT_TRUE(game.tap("ZaruOffer"));
    runUntil([&] { return shown("ZaruTimer"); }, 5);
    engine::GameObject* stable = game.find("ZaruStable");
    ASSERT_NE(stable, nullptr);
    EXPECT_TRUE(shown("Zaru"));
    EXPECT_FALSE(shown("ZaruOffer"));
    EXPECT_EQ(stable->transform().parent(), &game.find("zeviWalkSeqA_NOFF")->transform());
    auto& helper = *stable->getComponent<ZaruStableSkateLogic>();
    EXPECT_TRUE(helper.trigger->enabled());
    // The speed fits the timer animation to the ride: a length of 10 with a ride of 20 plays at
    // 0.5 and ends together with it.
    EXPECT_FLOAT_EQ(helper.timerAnim->getFloat("Speed"),
                    ZaruStableSkateLogic::timerLength / helper.timeToStop);
    game.advance(helper.timeToStop + 0.5);
    EXPECT_FALSE(shown("Zaru")) << "gone when the time is up";
    // The trigger is on during the ride and must go off with it, not just the figure.
    EXPECT_FALSE(helper.trigger->enabled());
}

// The first level offers Zaru only in play, not over its movie or tutorial.
TEST_F(LevelScenery, TheFirstLevelOffersZaruOnlyInPlay) {
    for (int mode : {0, 2, 3}) {
        SCOPED_TRACE(mode);
        startMode = mode;
        // Mode 0 comes first and finds the fixture fresh; the later modes have to clear away the
        // level before them.
        if (mode != 0) {
            game.restart();
            loads.clear();
        }
        openLevel(1);
        EXPECT_EQ(shown("ZaruOffer"), mode == 3);
    }
}

} // namespace
} // namespace paw::test
