/*
 * Checks that the static fields in Hub reach into whichever World is running: each access goes to
 * the Counters held by that world's state. A value therefore lasts as long as its world, and the
 * next world starts again from the member defaults.
 */
#include "engine/objects/StateField.hpp"

#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::engine {
namespace {

struct Counters {
    int taps = 0;
    std::string name = "none";
    std::vector<int> seen;
};

struct Hub {
    static inline StateField<&Counters::taps> taps;
    static inline StateField<&Counters::name> name;
    static inline StateField<&Counters::seen> seen;
};

// Writes what the class-wide names hold at its object's end.
struct LastWords : Component {
    int* taps = nullptr;
    // Runs while the world is being destroyed, so this read needs the world's state to be still
    // there.
    void onDestroy() override { *taps = Hub::taps; }
};

TEST(GameStateTest, ClassWideNamesReachTheRunningWorldsOwnState) {
    {
        World first;
        Hub::taps = 3;
        // From 3 to 4, then to 6: the operators change the stored int itself.
        ++Hub::taps;
        Hub::taps += 2;
        Hub::name = "first";
        Hub::seen->push_back(7);
        EXPECT_EQ(Hub::taps, 6);
        EXPECT_EQ(Hub::name, "first");
        EXPECT_EQ(Hub::seen[0], 7);
        EXPECT_EQ(&Hub::taps.get(), &first.state().get<Counters>().taps);
    }
    World second;
    EXPECT_EQ(Hub::taps, 0) << "a new world starts from the defaults";
    EXPECT_EQ(Hub::name, "none");
    EXPECT_TRUE(Hub::seen->empty());
}

TEST(GameStateTest, TheStateOutlivesTheObjectsOfItsWorld) {
    int taps = -1;
    {
        World world;
        world.createObject("Keeper").addComponent<LastWords>().taps = &taps;
        Hub::taps = 5;
    }
    EXPECT_EQ(taps, 5);
}

} // namespace
} // namespace paw::engine
