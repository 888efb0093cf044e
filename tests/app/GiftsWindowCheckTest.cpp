#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/cloud/CloudGet.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// A box, a green mega poo and a message from friends, waiting since the last visit.
void friendsLeftThings(const std::filesystem::path& data) {
    auto db = platform::SaveDatabase::open(data);
    platform::SaveFile save(*db);
    save.saveStringIntArrayMap(CloudGet::giftsKey, {{"a=pal", {600, 1}},
                                                     {"b=pal", {9996, 4}},
                                                     {"c=pal", {9902, 9004, 9011, 9002}}});
    save.saveStringIntArrayMap(CloudGet::messagesKey, {{"c=pal", {9004, 9011, 9002}}});
}

// Outdoors the gifts lie on the ground; the envelope opens into the message.
TEST(GiftsWindowCheck, TheBoxThePooAndTheEnvelopeOutdoorsThenTheOpenMessage) {
    if (!std::getenv("DISPLAY") || kSanitizerBuild) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    Walk walk{17.5, "", {}};
    for (int room = 1; room < 6; ++room) {
        walk.tap("right");
        walk.at += 1.1;
    }
    walk.at += 3;
    walk.look("EmojiMessageDrop_NOFF(Clone)");
    walk.tap("EmojiMessageDrop_NOFF(Clone)", "EmojiMessage_NOFF(Clone)");

    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", script = temp.path() / "walk.script";
    returningPlayer(data);
    friendsLeftThings(data);
    std::ofstream(script) << walk.script;
    const Outcome o = run({"--data-dir", data.string(), "--cloud", (temp.path() / "cloud").string(), "--script",
                           script.string(), "--seconds", fmt::format("{:.0f}", walk.at + 2), "--seed", "1",
                           "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    ASSERT_EQ(dumps.size(), walk.expected.size() + 1);
    for (size_t i = 0; i < walk.expected.size(); ++i) {
        SCOPED_TRACE(walk.expected[i]);
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i]));
        EXPECT_EQ(layoutFindings(dumps[i]), "");
    }
    for (const char* placed : {"newGiftFromFriendFab(Clone)", "naughtyItemPoopFab(Clone)"})
        EXPECT_TRUE(shownInDump(dumps[0]["objects"], placed)) << placed;
    EXPECT_EQ(dumps[0]["cloudHub"]["giftsRetrieve"].size(), 3u);
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array()) << dumps.back()["labelledPanels"].dump();
}

} // namespace
} // namespace paw::test
