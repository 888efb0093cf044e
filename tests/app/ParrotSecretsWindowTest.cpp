#include "tests/app/RunApp.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/speech/SpokenPhrase.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/WindowGame.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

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

// The XP a player of the first breed has at the start of level 7, where the parrot game unlocks.
constexpr int kLevelSevenXp = 2000;
// What a secret costs.
constexpr int kSecretPrice = 15;

// A moment of the walk to look at in the window: what it must show then (in that animator state
// when one is given) and what it must not.
struct Look {
    const char* name;
    double at;
    const char* shows;
    const char* state;
    const char* hides;
};

using ParrotSecretsWindow = WindowGameRun;

// The shopper at level 7 talks on the parrot's stage and plays the recording back, leaves the stage
// by the room arrows, buys secret 2 and has the pet show it, then opens a memory's box. The talking
// mouth, the buy window, the say-or-write window, the pet showing the trick and the box's choices
// are each drawn from pictures, in the window's screenshot and its layout.
TEST_F(ParrotSecretsWindow, TheTalkingMouthTheSecretWindowsAndTheMemoryBoxShowPicturesAndReadWell) {
    const fs::path played = temp.path() / "played", wav = temp.path() / "hum.wav";
    ASSERT_TRUE(writePcmWav(wav, hum()));
    shopper(played, breeds::borderCollie, {});
    {
        auto db = platform::SaveDatabase::open(played);
        platform::SaveFile(*db).saveInt("currentxpbordercolli", kLevelSevenXp);
    }
    // The home is idle from about 17 s, later when the cloud answers late.
    Walk walk{20, "", {}};
    std::vector<Look> looks;
    auto look = [&walk, &looks](const char* name, const char* shows, const char* state, const char* hides) {
        walk.at += 0.6;
        looks.push_back({name, walk.at, shows, state, hides});
    };
    walk.tap("ActionButton");
    walk.tap("parrotGameB_7");
    walk.tap("recBtn");
    walk.at += 1.5;
    walk.tap("recBtn");
    walk.tap("pauseBtn");
    look("MouthTalks", "talkMouth", "talk", nullptr);
    walk.tap("right");
    walk.at += 1.1;
    // Back in the living room, whose menu opens as it is entered.
    walk.tap("left");
    walk.at += 1.1;
    walk.tap("secretsShowBtn");
    walk.tap("secretNode2");
    look("BuyWindow", "youCanBuyOrTry", nullptr, "windowShowSecret");
    walk.tap("buySecretBtn");
    walk.at += 0.6;
    look("SayOrWriteWindow", "windowShowSecret", nullptr, "youCanBuyOrTry");
    walk.tap("showSecretBtn");
    look("TrickShown", "ActionButton", nullptr, "secretsShow_NOFF");
    walk.tap("trippleButton");
    walk.tap("MemoriesBtnT");
    walk.at += 4;
    walk.tap("node1");
    look("MemoryBox", "ChoicePhoto", nullptr, nullptr);
    const fs::path script = temp.path() / "walk.script";
    std::ofstream(script) << walk.script;

    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        const fs::path data = temp.path() / l.name, shot = temp.path() / (std::string(l.name) + ".png");
        fs::copy(played, data, fs::copy_options::recursive);
        const Outcome o =
            run({"--data-dir", data.string(), "--script", script.string(), "--microphone", wav.string(),
                 "--seed", "1", "--clock", "2026-12-28T10:00:00Z", "--draw-from", fmt::format("{:.1f}", l.at - 3),
                 "--seconds", fmt::format("{:.1f}", l.at), "--screenshot", shot.string(), "--dump-state",
                 "--log-level", "off"});
        ASSERT_EQ(o.code, 0) << o.err;
        const auto dumps = dumpsIn(o.out);
        ASSERT_EQ(dumps.size(), 1u);
        const auto& objects = dumps.front()["objects"];
        EXPECT_EQ(dumps.front()["labelledPanels"], nlohmann::json::array())
            << dumps.front()["labelledPanels"].dump();
        EXPECT_EQ(layoutFindings(dumps.front()), "");
        const nlohmann::ordered_json* shown = shownObject(objects, l.shows);
        ASSERT_NE(shown, nullptr) << l.shows;
        if (l.state) {
            EXPECT_EQ((*shown)["animatorState"], l.state);
        }
        if (l.hides) {
            EXPECT_FALSE(shownInDump(objects, l.hides)) << l.hides;
        }
        EXPECT_GT(fs::file_size(shot), 10'000u) << "a drawn frame";
    }
    // Bought on the way: the last look's player kept it, and the coins it cost.
    auto db = platform::SaveDatabase::open(temp.path() / looks.back().name);
    platform::SaveFile save(*db);
    EXPECT_EQ(save.loadInt("secretA2"), 1);
    EXPECT_EQ(save.loadInt(keys::coins), kShopperCoins - kSecretPrice);
}

} // namespace
} // namespace paw::test
