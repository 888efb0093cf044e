/*
 * Checks the analytics log by writing events and reading the file back, one JSON object per line.
 * Numbered events make lost, repeated or reordered lines visible after the file has been trimmed.
 * A first run fills the file, and a second one with a smaller limit carries on from it.
 */
#include "tests/support/TempFolder.hpp"

#include "platform/cloud/FileAnalytics.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

using platform::AnalyticsEvent;
using platform::FileAnalytics;

// A line that is not complete JSON makes parse throw, so reading the file also checks that
// trimming never leaves half a line.
std::vector<nlohmann::json> linesOf(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

AnalyticsEvent numbered(int i) {
    return {"LevelReached" + std::to_string(i) + "_Android", {{"", std::int64_t{i}}}};
}

TEST(FileAnalytics, OnlyCollectedEventsAreWrittenOneJsonLineEach) {
    TempFolder folder{"analytics"};
    const auto file = folder.path() / FileAnalytics::kFileName;
    FileAnalytics analytics(file);
    analytics.logEvent(numbered(1));
    analytics.setCollectionEnabled(true);
    analytics.logEvent({"MiniGamesTimeSpentInScene", {{"item_name", std::string("Puzzle")}, {"TimeSpent", std::int64_t{42}}}});
    // The file is read while analytics is still open, so the line must have reached it without
    // waiting for the destructor.
    const auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 1u) << "the event before collection was switched on is not kept";
    EXPECT_EQ(lines[0]["name"], "MiniGamesTimeSpentInScene");
    EXPECT_EQ(lines[0]["parameters"]["item_name"], "Puzzle");
    EXPECT_EQ(lines[0]["parameters"]["TimeSpent"], 42);
}

TEST(FileAnalytics, TwentyThousandEventsKeepTheFileUnderTheLimitAndTheNewestLines) {
    TempFolder folder{"analytics"};
    const auto file = folder.path() / FileAnalytics::kFileName;
    {
        FileAnalytics analytics(file);
        analytics.setCollectionEnabled(true);
        for (int i = 0; i < 20'000; ++i) {
            AnalyticsEvent event = numbered(i);
            // The padding alone comes to 20,000 x 40 = 800,000 bytes.
            event.parameters.push_back({"padding", std::string(40, 'x')});
            analytics.logEvent(std::move(event));
        }
    }
    EXPECT_LT(std::filesystem::file_size(file), FileAnalytics::kDefaultLimitBytes);
    const auto lines = linesOf(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["name"], "LevelReached19999_Android");
    // Each number must be one more than the last, so only the oldest lines may be missing. ASSERT
    // stops at the first gap.
    for (std::size_t i = 1; i < lines.size(); ++i)
        ASSERT_EQ(lines[i]["parameters"][""].get<int>(), lines[i - 1]["parameters"][""].get<int>() + 1)
            << "the oldest went, in order";

    // A later run goes on from the file it finds.
    FileAnalytics again(file, 2'000);
    again.setCollectionEnabled(true);
    again.logEvent(numbered(20'000));
    // One event is enough to bring the file under the new, smaller limit.
    EXPECT_LT(std::filesystem::file_size(file), 2'000u);
    EXPECT_EQ(linesOf(file).back()["name"], "LevelReached20000_Android");
}

} // namespace
} // namespace paw::test
