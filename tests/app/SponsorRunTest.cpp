#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/AdminCommands.hpp"
#include "game/cloud/SponsorKeys.hpp"
#include "platform/window/Screenshot.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

constexpr const char* kLink = "https://acorn.example/toys";

void admin(const std::filesystem::path& store, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    ASSERT_EQ(cloud::runAdmin(store, args, out, err), 0) << err.str();
}

// A sponsorship, its two pictures and a world message, published as the operators do.
void publish(const std::filesystem::path& store) {
    const auto folder = store.parent_path();
    std::ofstream(folder / "world.json")
        << R"({"sponsorshipA":{"version":"3","dogtext":"A parcel from Acorn Toys!","text":"Toys for every pet",)"
        << R"("url":")" << kLink << R"(","textMinSize":"14","textMaxSize":"36"},)"
        << R"("worldMessage":{"version":"2","USA":{"message":"Hello from the operators"}}})";
    admin(store, {"seed-world", (folder / "world.json").string()});
    for (const char* name : {"sponsorshipA.png", "sponsorshipAa.jpg"}) {
        const auto file = folder / name;
        ASSERT_TRUE(platform::Screenshot::filled(120, 60, {220, 120, 40, 255}).savePng(file));
        admin(store, {"put-object", std::string("Sponsorship/") + name, file.string()});
    }
}

std::vector<nlohmann::ordered_json> start(const TempFolder& temp, const char* clock) {
    std::vector<std::string> args{"--headless",  "--seconds",
                                  "30",          "--seed",
                                  "1",           "--dump-state",
                                  "--log-level", "off",
                                  "--data-dir",  (temp / "data").string(),
                                  "--cloud",     (temp / "cloud").string(),
                                  "--clock",     clock};
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 0) << o.err;
    return dumpsIn(o.out);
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
    EXPECT_EQ(savedInt(temp / "data", "sponsorshipsponsorshipA.png_version"), 1);
    EXPECT_EQ(savedInt(temp / "data", "sponsorshipsponsorshipAa.jpg_version"), 1);
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "sponsorshipAa.jpg"));
    EXPECT_EQ(savedInt(temp / "data", keys::messageVersion), 2);
    EXPECT_EQ(savedText(temp / "data", keys::worldMessage), "Hello from the operators");
    EXPECT_TRUE(shownInDump(first.back()["objects"], "envelopeWorldMsg"));

    // Claimed since: the same published version, fetched again at the next start, keeps the mark.
    platform::SaveFile(*platform::SaveDatabase::open(temp / "data")).saveInt(keys::sponsorshipClaimed, 1);
    std::filesystem::remove(temp / "data" / "sponsorshipAa.jpg");
    const auto second = start(temp, "2026-12-28T10:00:00Z");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(savedInt(temp / "data", keys::sponsorshipClaimed), 1);
    EXPECT_FALSE(std::filesystem::exists(temp / "data" / "sponsorshipAa.jpg")) << "not downloaded again";
    EXPECT_TRUE(second.back()["openedLinks"].empty());
}

} // namespace
} // namespace paw::test
