/*
 * Checks which frame number a video surface shows as its source advances, is removed or is
 * destroyed. The tests tick the world by hand and read the number back; -1 stands for no frame.
 */
#include "engine/ui/VideoSurface.hpp"
#include "engine/ui/VideoFrameSource.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

using namespace paw::engine;

namespace {

// Carries a frame number but no pixels, as the tests look at the number alone.
struct CountingSource : VideoFrameSource {
    int frame = -1;
    int currentFrame() const override { return frame; }
    int width() const override { return 0; }
    int height() const override { return 0; }
    const uint8_t* rgba() const override { return nullptr; }
};

// Moves its source on in update, as a player does, before the surface takes the frame.
struct Player : Component {
    CountingSource* source = nullptr;
    void update() override { ++source->frame; }
};

TEST(VideoSurface, ShowsTheFrameTheSourceReachedThisFrame) {
    CountingSource source;
    World world;
    GameObject& screen = world.createObject("PetVideo");
    auto& surface = screen.addComponent<VideoSurface>();
    // Added after the surface, yet its update must come first: the three ticks take the frame from
    // -1 to 0, 1 and 2, and the surface shows 2, not 1.
    screen.addComponent<Player>().source = &source;

    world.tick(0.02f);
    EXPECT_EQ(surface.shownFrame(), -1) << "no source yet";
    surface.setSource(&source);
    world.tick(0.02f);
    world.tick(0.02f);
    EXPECT_EQ(surface.shownFrame(), 2);
    surface.setSource(nullptr);
    world.tick(0.02f);
    EXPECT_EQ(surface.shownFrame(), -1);
}

TEST(VideoSurface, APlayerThatGoesFirstLeavesTheSurfaceBlank) {
    World world;
    auto& surface = world.createObject("PetVideo").addComponent<VideoSurface>();
    {
        CountingSource source;
        source.frame = 4;
        surface.setSource(&source);
        world.tick(0.02f);
        EXPECT_EQ(surface.shownFrame(), 4);
    }
    // The source is gone by now, so the surface must have dropped its pointer before this tick.
    world.tick(0.02f);
    EXPECT_EQ(surface.source(), nullptr);
    EXPECT_EQ(surface.shownFrame(), -1);
}

} // namespace
