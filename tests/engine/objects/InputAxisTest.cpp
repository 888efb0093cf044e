/*
 * Feeds held keys to an Input and checks the axis values they give: opposite keys cancel to 0, and
 * an axis name that isn't known reads 0.
 */
#include "engine/objects/Input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::engine {
namespace {

struct AxisCase {
    std::vector<std::string> held;
    const char* axis;
    float value;
};

TEST(InputAxis, TheKeysHeldMakeTheAxes) {
    const AxisCase cases[] = {{{"right"}, "Horizontal", 1},
                              {{"a"}, "Horizontal", -1},
                              {{"left", "right"}, "Horizontal", 0},
                              {{"w"}, "Vertical", 1},
                              {{"down"}, "Vertical", -1},
                              {{"space"}, "Jump", 1},
                              {{}, "Jump", 0},
                              {{"right"}, "Sideways", 0}};
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.axis);
        // Each case gets a new Input, so no key stays held from the case before.
        Input input;
        for (const std::string& key : c.held)
            input.push({InputEvent::Kind::KeyDown, 0, {}, key, true});
        // The axis is read only after the frame has begun with the keys pushed.
        input.beginFrame();
        EXPECT_FLOAT_EQ(input.getAxis(c.axis), c.value);
    }
}

} // namespace
} // namespace paw::engine
