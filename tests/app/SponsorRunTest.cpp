/*
 * Publishes a sponsorship and a world message into a cloud store folder, runs the app against it
 * and checks the save data, the downloaded files and the state dumps. `publish` must come before a
 * run, and store and player data sit side by side as `cloud` and `data` in one temporary folder.
 * `claimRun` adds a timed script of taps and dumps, so the tests that use it find each moment by
 * its dump's index, and changing the script's dumps shifts those indices.
 */
#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/AdminCommands.hpp"
#include "game/cloud/SponsorKeys.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/window/Screenshot.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// Written into the published world.json, then expected back unchanged both as the saved address
// and as the one link opened after Claim.
constexpr const char* kLink = "https://acorn.example/toys";

// A failed assertion leaves only this helper: the caller goes on, with the test already marked as
// failed and the command's error text in the message.
void admin(const std::filesystem::path& store, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    ASSERT_EQ(cloud::runAdmin(store, args, out, err), 0) << err.str();
}

// A sponsorship, its two pictures and a world message, published as the operators do.
void publish(const std::filesystem::path& store) {
    // The source files go beside the store, not into it; the store itself is filled only through
    // the admin commands.
    const auto folder = store.parent_path();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before seed-world reads it.
    std::ofstream(folder / "world.json")
        << R"({"sponsorshipA":{"version":"3","dogtext":"A parcel from Acorn Toys!","text":"Toys for every pet",)"
        << R"("url":")" << kLink << R"(","textMinSize":"14","textMaxSize":"36"},)"
        << R"("worldMessage":{"version":"2","USA":{"message":"Hello from the operators"}}})";
    admin(store, {"seed-world", (folder / "world.json").string()});
    // Both pictures are written as PNG data, the one named .jpg too. The part after "Sponsorship/"
    // is the name under which the player's data folder later holds the file.
    for (const char* name : {"sponsorshipA.png", "sponsorshipAa.jpg"}) {
        const auto file = folder / name;
        ASSERT_TRUE(platform::Screenshot::filled(120, 60, {220, 120, 40, 255}).savePng(file));
        admin(store, {"put-object", std::string("Sponsorship/") + name, file.string()});
    }
}

// Headless unless `more` leaves it out.
std::vector<nlohmann::ordered_json> start(const TempFolder& temp, const char* clock,
                                          const std::vector<std::string>& more = {"--headless", "--seconds",
                                                                                  "30"}) {
    // A caller's `more` replaces the whole default list, so it must bring its own run length, as
    // `claimRun` does.
    return cloudRun(temp.path(), clock, more);
}

TEST(SponsorRun, APublishedSponsorshipAndMessageReachAPlayerOnceAndTheEnvelopeShows) {
    TempFolder temp;
    publish(temp / "cloud");
    returningPlayer(temp / "data");
    const auto first = start(temp, "2026-12-28T08:00:00Z");
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.back()["scene"], "MainActivity");
    EXPECT_EQ(savedText(temp / "data", keys::sponsorshipVersion), "3");
    EXPECT_EQ(savedText(temp / "data", keys::sponsorshipUrl), kLink);
    // The pictures' versions are saved apart from the sponsorship's: 1 for each picture, while the
    // sponsorship itself is at "3". The key is "sponsorship", the file name and "_version" joined,
    // hence the doubled word.
    EXPECT_EQ(savedInt(temp / "data", "sponsorshipsponsorshipA.png_version"), 1);
    EXPECT_EQ(savedInt(temp / "data", "sponsorshipsponsorshipAa.jpg_version"), 1);
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "sponsorshipAa.jpg"));
    EXPECT_EQ(savedInt(temp / "data", keys::messageVersion), 2);
    EXPECT_EQ(savedText(temp / "data", keys::worldMessage), "Hello from the operators");
    EXPECT_TRUE(shownInDump(first.back()["objects"], "envelopeWorldMsg"));

    // Claimed since: the same published version, fetched again at the next start, keeps the mark.
    platform::SaveFile(*platform::SaveDatabase::open(temp / "data")).saveInt(keys::sponsorshipClaimed, 1);
    // With the file gone, a second download would show by its return; left in place, it would
    // prove nothing.
    std::filesystem::remove(temp / "data" / "sponsorshipAa.jpg");
    // Same store and same data folder, two hours later by the clock, so whatever differs from the
    // first run comes from what that run saved.
    const auto second = start(temp, "2026-12-28T10:00:00Z");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(savedInt(temp / "data", keys::sponsorshipClaimed), 1);
    EXPECT_FALSE(std::filesystem::exists(temp / "data" / "sponsorshipAa.jpg")) << "not downloaded again";
    EXPECT_TRUE(second.back()["openedLinks"].empty());
}

// The home greets the player, who goes to the lobby and comes back: the visit comes with the second
// home, the crate falling at 33 s. Once the parachute is off, eight taps on the crate open the
// window, and Claim.
constexpr const char* kClaimScript = "at 18 tap CoinsAnimate\n"
                                     "at 20 tap playGamesBtn\n"
                                     "at 23 tap WalkB_2\n"
                                     "at 28 dump\n"
                                     "at 30 tap homeButton\n"
                                     "at 33 dump\n"
                                     "at 40 dump\n"
                                     "at 44 tap sponsorCrateImgA\n"
                                     "at 44.5 tap sponsorCrateImgA\n"
                                     "at 45 tap sponsorCrateImgA\n"
                                     "at 45.5 tap sponsorCrateImgA\n"
                                     "at 46 tap sponsorCrateImgA\n"
                                     "at 46.5 tap sponsorCrateImgA\n"
                                     "at 47 tap sponsorCrateImgA\n"
                                     "at 47.5 dump\n"
                                     "at 48 tap sponsorCrateImgA\n"
                                     "at 50 dump\n"
                                     "at 51 tap claimSponsor\n";
// The run's dumps back home, and the last one.
constexpr size_t kFirstHomeDump = 1, kClaimDumps = 6;

// The player of that script, a shopper with the sponsorship published, for that long: the link
// opens 6.5 s after Claim.
std::vector<nlohmann::ordered_json> claimRun(const TempFolder& temp, const char* seconds,
                                             std::vector<std::string> more) {
    // Store and save are both filled before the app starts. `more` is taken by value, so the
    // script options added below don't touch the caller's list.
    publish(temp / "cloud");
    shopper(temp / "data", breeds::borderCollie, {});
    const auto script = temp / "claim.script";
    std::ofstream(script) << kClaimScript;
    more.insert(more.end(), {"--script", script.string(), "--seconds", seconds});
    return start(temp, "2026-12-28T08:00:00Z", more);
}

// Claim is tapped at 51 s and the link opens at about 57.5 s, so 59 s is long enough to see it.
// The script dumps at 28, 33, 40, 47.5 and 50 s, and the end of the run adds the sixth.
TEST(SponsorRun, APlayerBackHomeTapsTheCrateEightTimesAndClaims) {
    TempFolder temp;
    const auto dumps = claimRun(temp, "59", {"--headless"});
    ASSERT_EQ(dumps.size(), kClaimDumps) << "five dumps and the last";
    EXPECT_NE(dumps[0]["scene"], "MainActivity") << "the player left the home";
    const char* names[] = {"plane_NOFF", "sponsorParachute", "sponsorCrateImgA", "SponsorWindow_NOFF"};
    const struct {
        const char* moment;
        bool plane, parachute, crate, window;
    } moments[] = {{"back home", true, true, true, false},
                   {"landed", true, false, true, false},
                   {"seven taps", true, false, true, false},
                   {"the eighth", true, false, false, true},
                   {"claimed", false, false, false, false}};
    // Row i belongs to dump i + 1, as dump 0 is the lobby: "back home" is the dump at 33 s, "the
    // eighth" the one at 50 s, and "claimed" the last.
    for (size_t i = 0; i < std::size(moments); ++i) {
        const auto& m = moments[i];
        SCOPED_TRACE(m.moment);
        const auto& objects = dumps[kFirstHomeDump + i]["objects"];
        EXPECT_EQ(dumps[kFirstHomeDump + i]["scene"], "MainActivity");
        const bool expected[] = {m.plane, m.parachute, m.crate, m.window};
        for (size_t k = 0; k < std::size(names); ++k)
            EXPECT_EQ(shownInDump(objects, names[k]), expected[k]) << names[k];
    }
    const auto& claimed = dumps.back();
    EXPECT_EQ(shownText(claimed["objects"], "coinsTxt"), std::to_string(kShopperCoins + 20));
    // Comparing the whole array also proves that the link was opened once and no other with it.
    EXPECT_EQ(claimed["openedLinks"], nlohmann::json::array({kLink}));
    EXPECT_EQ(savedInt(temp / "data", keys::sponsorshipClaimed), 1);
}

// A shown object's rectangle on the screen: left, top (y down), width and height in pixels.
struct ScreenRect {
    float left, top, width, height;
};
// A missing object is recorded as a failure without ending the test; the caller gets a rectangle
// of zeros and its further comparisons still run.
ScreenRect rectOf(const nlohmann::ordered_json& objects, std::string_view name) {
    const auto* shown = shownObject(objects, name);
    if (!shown) {
        ADD_FAILURE() << name << " is not shown";
        return {};
    }
    const auto& r = (*shown)["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// The run ends at 41 s, after the dump at 40 s with the crate landed and before the first tap on
// it at 44 s. `size` is what the app is given and `width` and `height` are what the crate is
// measured against, so the three must agree in each row.
TEST(SponsorRun, OnEachScreenTheCrateLandsInViewAboveTheStatsPanel) {
    const struct {
        const char* size;
        float width, height;
    } screens[] = {{"1024x768", 1024, 768}, {"1280x720", 1280, 720}, {"2400x1080", 2400, 1080}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.size);
        TempFolder temp;
        const auto dumps = claimRun(temp, "41", {"--headless", "--window-size", screen.size});
        // Guards the index below: dump 2, the one at 40 s, must exist.
        ASSERT_GT(dumps.size(), kFirstHomeDump + 1);
        const auto& landed = dumps[kFirstHomeDump + 1]["objects"];
        const ScreenRect crate = rectOf(landed, "sponsorCrateImgA"), stats = rectOf(landed, "Stats");
        EXPECT_GE(crate.left, 0);
        EXPECT_LE(crate.left + crate.width, screen.width);
        EXPECT_GE(crate.top, 0);
        // With y running down, the crate's bottom edge is top plus height, and it may touch the
        // panel's top edge but not pass it.
        EXPECT_LE(crate.top + crate.height, stats.top) << "clear of the stats panel";
    }
}

TEST(SponsorRun, InTheWindowTheVisitFromTheFallingCrateToTheClaimPassesTheLayoutCheck) {
    if (!std::getenv("DISPLAY") || kSanitizerBuild)
        GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const auto shot = temp / "claimed.png";
    // Ended before the link opens: the window's device would hand it to the desktop's browser.
    const auto dumps = claimRun(temp, "55", {"--draw-from", "31", "--screenshot", shot.string()});
    // The run stops at 55 s, between Claim at 51 s and the link at about 57.5 s, and still yields
    // the same six dumps as the longer headless run.
    ASSERT_EQ(dumps.size(), kClaimDumps);
    // Starts at the first dump back home, at 33 s; drawing begins at 31 s, so the lobby dump at 28
    // s has no drawn frames behind it and is left out.
    for (size_t i = kFirstHomeDump; i < dumps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layoutFindings(dumps[i]), "");
        EXPECT_EQ(dumps[i]["labelledPanels"], nlohmann::json::array()) << dumps[i]["labelledPanels"].dump();
    }
    // Dump 4, at 50 s: the eighth tap at 48 s has opened the window and Claim has not yet closed
    // it.
    const auto* logo = shownObject(dumps[kFirstHomeDump + 3]["objects"], "sponsorshipSpriteLogoA");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ((*logo)["sprite"], "picture:sponsorshipA.png") << "the downloaded logo";
    EXPECT_EQ(shownText(dumps.back()["objects"], "quantityRewardText"), "20x") << "the reward window";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
} // namespace paw::test
