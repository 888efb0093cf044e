#include "tests/app/FriendsRun.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/care/accidents/EndGamePoop.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/GiftItems.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fmt/format.h>
#include <string>

namespace paw::test {
namespace {

// The gift choice's first row: the catalogue's first item a friend may be given.
constexpr int kFirstGift = 2;
constexpr int kMegaPoo = 9996, kGreen = 4;

int stockOf(const std::filesystem::path& data, int item) {
    auto db = platform::SaveDatabase::open(data);
    const auto stock = platform::SaveFile(*db).loadIntIntMap(keys::itemStock);
    const auto found = stock.find(item);
    return found == stock.end() ? 0 : found->second;
}

void giveOne(const std::filesystem::path& data, int item) {
    auto db = platform::SaveDatabase::open(data);
    platform::SaveFile save(*db);
    auto stock = save.loadIntIntMap(keys::itemStock);
    stock[item] = 1;
    save.saveIntIntMap(keys::itemStock, stock);
}

// Outdoors: the menu's gift button, the friend, the first item of the choice and its send; the
// windows closed; the menu's prank button, the friend, the mega poo and its coin button.
Walk giftAndPrank() {
    Walk walk = outdoors();
    walk.openFriendList("SendGiftBtn", "SelectAfriend_NOFF");
    walk.tap("FriendFab(Clone)", "sendGiftWindow_NOFF");
    walk.tap("giftChoiceTemplate(Clone)", "confirmSendGift_NOFF");
    walk.tap("confirmSendBtn");
    walk.at += 2;
    walk.look("successInfoWindow_NOFF");
    for (const char* window : {"successInfoWindow_NOFF", "sendGiftWindow_NOFF", "FriendsWindow_NOFF"})
        walk.tap(std::string("/CanvasSocial/") + window + "/CloseBtn");
    // The gift button's press closed the room's menu: one press opens it again.
    walk.at += 1;
    walk.tap("ActionButton", "NaughtyBtn");
    walk.at += 2;
    walk.tap("NaughtyBtn", "PreviewBtn");
    walk.tap("PreviewBtn", "SelectAfriend_NOFF");
    walk.tap("FriendFab(Clone)", "WindowNaughtySend_NOFF");
    walk.tap("naughtyItem" + std::to_string(kMegaPoo), "itemBuyTemplate(Clone)");
    walk.tap("buyWcoinsBtn");
    walk.at += 2;
    walk.look("successInfoWindow_NOFF");
    return walk;
}

// Friends already: Ann gives Bob an item from her stock and a green mega poo; Bob, back
// outdoors, finds a box and the poo on the ground, carries the poo into the bin and opens the box.
void giftAndPrankBetweenFriends(const TempFolder& temp, const std::string& cloud) {
    twoPlayersBecomeFriends(temp, cloud);
    if (::testing::Test::HasFatalFailure()) return;
    giveOne(temp / "ann", kFirstGift);
    const int bobHad = stockOf(temp / "bob", kFirstGift);

    const auto ann = playWalk(temp / "ann", cloud, giftAndPrank(), {"--player", "Ann"}, "2026-12-28T11:00:00Z");
    ASSERT_FALSE(ann.empty());
    EXPECT_EQ(stockOf(temp / "ann", kFirstGift), 0) << "given away";
    EXPECT_EQ(savedInt(temp / "ann", "SocialItemsSent"), 1);

    Walk open = outdoors();
    open.at += 3;
    open.look("naughtyItemPoopFab(Clone)");
    // The poo carried left past the bin's edge, where it falls in.
    open.at += 0.9;
    open.script += fmt::format("at {:.1f} drag /AccidentPlayArea/giftPoop 0.6 -350,0\n", open.at);
    open.at += 1.5;
    open.look("trashbin");
    open.tap("newGiftFromFriendFab(Clone)", "youHaveNewGift_NOFF");
    const auto bob = playWalk(temp / "bob", cloud, open, {"--player", "Bob"}, "2026-12-28T11:05:00Z");
    ASSERT_FALSE(bob.empty());
    EXPECT_TRUE(shownInDump(bob[0]["objects"], "newGiftFromFriendFab(Clone)"));
    const std::string annUid = savedText(temp / "ann", "userId");
    nlohmann::ordered_json waiting = nlohmann::ordered_json::array();
    for (const auto& [key, gift] : bob[0]["cloudHub"]["giftsRetrieve"].items()) {
        EXPECT_EQ(key.substr(key.find('=') + 1), annUid);
        waiting.push_back(gift);
    }
    EXPECT_EQ(waiting, nlohmann::ordered_json::array({nlohmann::ordered_json::array({kFirstGift, 1}),
                                                      nlohmann::ordered_json::array({kMegaPoo, kGreen})}))
        << bob[0]["cloudHub"].dump();
    EXPECT_FALSE(shownInDump(bob[1]["objects"], "naughtyItemPoopFab(Clone)")) << "binned";
    EXPECT_EQ(bob.back()["cloudHub"]["giftsRetrieve"], nlohmann::ordered_json::object());
    auto db = platform::SaveDatabase::open(temp / "bob");
    EXPECT_TRUE(platform::SaveFile(*db).loadStringIntArrayMap(CloudGet::giftsKey).empty()) << "for good";
    EXPECT_EQ(stockOf(temp / "bob", kFirstGift), bobHad + 1);
    EXPECT_EQ(savedInt(temp / "bob", EndGamePoop::poopGameKey), 0) << "no accident waits for the next start";
}

TEST(GiftsRun, AGiftAndAPooSentByOneFriendLieOutdoorsAtTheOthersOnOneStore) {
    TempFolder temp;
    giftAndPrankBetweenFriends(temp, (temp / "cloud").string());
}

TEST(GiftsRunServer, AGiftAndAPooSentByOneFriendLieOutdoorsAtTheOthersThroughAServer) {
    TempFolder temp;
    // The server takes what the game's gift choice and prank window send.
    ServerProcess server{PgCluster::shared().createDatabase(), temp / "server", giftItemIds()};
    ASSERT_GT(server.port(), 0);
    giftAndPrankBetweenFriends(temp, server.url());
}

} // namespace
} // namespace paw::test
