/*
 * Feeds short sequences of contact events to noteWheelContact and checks the two flags it leaves,
 * for floor and for bridge.
 */
#include "game/vehicle/WheelContact.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace paw::test {
namespace {

TEST(WheelContact, TheFloorAndBridgesCarryTheWheelAndABridgeOutlastsTheFloor) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string_view, bool>> contacts; // tag, begins
        bool onFloor, onBridge;
    };
    // SPIRAL sets both flags when it begins but clears only the bridge flag when it ends. Floor
    // clears the bridge flag when it begins, and only the floor flag when it ends.
    const Case cases[] = {
        {"on the floor", {{"Floor", true}}, true, false},
        {"off the floor", {{"Floor", true}, {"Floor", false}}, false, false},
        {"on a bridge", {{"SPIRAL", true}}, true, true},
        {"a bridge that leaves the floor", {{"SPIRAL", true}, {"Floor", false}}, false, true},
        {"off the bridge", {{"SPIRAL", true}, {"SPIRAL", false}}, true, false},
        {"from a bridge to the floor", {{"SPIRAL", true}, {"Floor", true}}, true, false},
        {"other things", {{"coins", true}, {"Gas", true}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are passed by reference and carry over from one contact to the next, so they
        // start afresh for each case.
        bool onFloor = false, onBridge = false;
        for (auto [tag, begins] : c.contacts)
            noteWheelContact(tag, begins, onFloor, onBridge);
        EXPECT_EQ(onFloor, c.onFloor);
        EXPECT_EQ(onBridge, c.onBridge);
    }
}

} // namespace
} // namespace paw::test
