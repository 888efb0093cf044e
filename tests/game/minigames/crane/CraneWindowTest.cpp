#include "tests/app/RunApp.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/game/minigames/crane/CraneDump.hpp"
#include "tests/support/WindowGame.hpp"
#include "tests/support/WindowLook.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

namespace fs = std::filesystem;

// The player of the first day comes back to the home and opens the crane from the coins window.
constexpr const char* kCraneOpened = "at 30 tap CoinsAnimate\nat 32 tap craneBtn\n";

// What one look at the crane must show when its run ends in the window.
struct Look {
    const char* name;
    std::string presses;
    double at;
    std::vector<const char*> shows;
    const char* filled; // an object with shown children by then
};

using CraneWindow = WindowGameRun;

// The claw on its way down and closing, the crates on the belt, a prize on the shelf and the
// retry offer, each drawn from pictures, in the window's screenshot and its layout.
TEST_F(CraneWindow, TheClawTheBeltTheShelfAndTheOfferShowPicturesAndReadWell) {
    const fs::path played = temp.path() / "played";
    const Outcome day = run(firstDayPlayedInto(played));
    ASSERT_EQ(day.code, 0) << day.err;
    // A try every 8 s from 40 s: the first catches a crate (seed 3), the fuel round after it is lost.
    auto tries = [](int count) {
        std::string presses;
        for (int i = 0; i < count; ++i)
            presses += fmt::format("at {} tap pickUpBtn\n", 40 + 8 * i);
        return presses;
    };
    const Look looks[] = {
        {"ClawDown", tries(1), 41.3, {"pickUpBtn", "leftFinger", "rightFinger"}, "spawnItems"},
        {"PrizeOnTheShelf", tries(1), 48, {"pickUpBtn", "ShelfDoggo", "plank"}, "rewardHolder"},
        {"RetryOffer", tries(5), 80, {"TryAgainAd_NOFF", "yesWatchAd", "noWatchAd"}, "rewardHolder"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const fs::path script = temp.path() / (std::string(look.name) + ".script");
        std::ofstream(script) << kCraneOpened << look.presses;
        const auto dumps = lookInWindow(temp.path(), played, {look.name, script, look.at, look.shows});
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_GT(shownChildren(dumps.front()["objects"], look.filled), 0u) << look.filled;
    }
}

} // namespace
} // namespace paw::test
