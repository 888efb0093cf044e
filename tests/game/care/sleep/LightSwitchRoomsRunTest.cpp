// The light switch and its dark belong to the bedroom: the other rooms show neither.
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

TEST(LightSwitchRoomsRun, TheSwitchIsShownInTheBedroomAlone) {
    // Living room, kitchen, bedroom, bathroom.
    ScriptedRun run(firstRunGateScript() +
                    "at 26 tap right\nat 27.5 tap right\nat 30 tap right\nat 40 quit\n");
    run.pastTheTutorial();
    struct Stop {
        double at;
        const char* room;
        bool shown;
    };
    for (const Stop& stop : {Stop{25.5, "living room", false}, Stop{27, "kitchen", false},
                             Stop{29.5, "bedroom", true}, Stop{32, "bathroom", false}}) {
        SCOPED_TRACE(stop.room);
        const auto state = run.runUntil(stop.at);
        EXPECT_EQ(shownInDump(state["objects"], "lightSwitchBtn"), stop.shown);
        EXPECT_EQ(shownInDump(state["objects"], "LightEffect"), stop.shown);
    }
}

} // namespace
} // namespace paw::test
