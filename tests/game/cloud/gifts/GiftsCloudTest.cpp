/*
 * Sends gifts to a friend and takes in gifts that the server holds for the player, then compares
 * the stock, the static gift maps, the save file, the server's nodes and the queue of result
 * codes. The sending half starts from a stock of one and waits for the hub's callback. The
 * receiving half writes raw entries under the player's own node and lets the attached listeners
 * pick them up, whether an entry was there before them or comes later.
 */
#include "tests/game/cloud/friends/TwoPlayersFixture.hpp"

#include "game/core/hub/ReturnInfo.hpp"

#include <optional>
#include <string>
#include <vector>

namespace paw::test {
namespace {

using IntArray = std::vector<std::int32_t>;
constexpr int kDelivered = 8, kTaken = 9, kFailed = 69;

// This game's player sends to Ann, her friend on the server.
struct GiftSending : TwoPlayers {
    void SetUp() override {
        TwoPlayers::SetUp();
        befriendOnServer(annUid, "Ann");
        // The entry is erased first so that the count starts at one, whatever the dictionary held
        // for 600.
        ReturnInfo::itemsDictionary->erase(600);
        ReturnInfo::itemStockSetStatic(600, 1);
    }
    std::optional<bool> send(const std::string& item, const std::string& to, const std::string& extra = "") {
        // Stays empty until the callback runs, so a send that gets no answer within the limit
        // equals neither true nor false and fails both kinds of check.
        std::optional<bool> sent;
        hub().sendGiftToFriendsTask(item, to, extra, [&](bool ok) { sent = ok; });
        runUntil([&] { return annAnswered(sent); }, 5);
        return sent;
    }
};

TEST_F(GiftSending, ADeliveredGiftLeavesTheStockEvenWithoutAHub) {
    ASSERT_EQ(send("600", annUid), true);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(600), 0) << "no hub took the code, the send did";
    EXPECT_EQ(queue(), std::vector<int>{kDelivered});
    const std::string gifts = annReads(annUid + "/gifts");
    // The key ends in "=" and the sender's uid. Only that end is searched for, since the test does
    // not know what comes before it. The quantity travels as text.
    EXPECT_NE(gifts.find("=" + uid + "\":{\"600\":{\"quantity\":\"1\"}}"), std::string::npos) << gifts;
}

TEST_F(GiftSending, AFailedSendKeepsTheStockAndTellsTheHub) {
    addSocialHub();
    ASSERT_EQ(send("600", "stranger"), false);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(600), 1);
    // With a hub present the code is consumed, whereas without one, as in the test above, it stays
    // in the queue.
    EXPECT_TRUE(queue().empty()) << "69 went to the hub";
}

TEST_F(GiftSending, APrankCarriesItsColourAndTakesNothingFromTheStock) {
    // The extra text takes the place of the quantity: colour "4" arrives as quantity "4".
    ASSERT_EQ(send("9996", annUid, "4"), true);
    EXPECT_EQ(ReturnInfo::itemStockGetStatic(600), 1);
    EXPECT_FALSE(ReturnInfo::itemsDictionary->contains(9996));
    EXPECT_NE(annReads(annUid + "/gifts").find("{\"9996\":{\"quantity\":\"4\"}}"), std::string::npos);
}

// Entries as the server writes them under this player's gifts node.
struct GiftReceiving : FriendsFixture {
    void gift(const std::string& key, const std::string& item, std::optional<std::string> quantity) {
        // Without a quantity the item still needs some child to exist on the server, hence the
        // "other" entry.
        serverWrites("gifts/" + key, quantity ? cloud::Tree{{item, {{"quantity", *quantity}}}}
                                              : cloud::Tree{{item, {{"other", 1}}}});
    }
    IntArray held(const std::string& key) {
        const auto& gifts = *CloudGet::giftsRetrieve;
        // No map at all and a map without the key both read as an empty array.
        return gifts && gifts->contains(key) ? gifts->at(key) : IntArray{};
    }
};

TEST_F(GiftReceiving, AGiftIsKeptSavedAndTakenOffTheServer) {
    gift("k1=ann", "600", std::nullopt);
    attachListeners();
    EXPECT_EQ(held("k1=ann"), (IntArray{600, 1}));
    EXPECT_EQ(save().loadStringIntArrayMap(CloudGet::giftsKey).at("k1=ann"), (IntArray{600, 1}));
    EXPECT_FALSE(node("gifts/k1=ann").exists());
    EXPECT_EQ(queue(), std::vector<int>{kTaken});
}

TEST_F(GiftReceiving, AMessageKeepsItsEmojiInBothMapsUnderOneKey) {
    gift("m=ann", "9902", "9004,9011,9002");
    attachListeners();
    // The gifts map puts the item id before the emoji; the messages map holds the emoji alone.
    EXPECT_EQ(held("m=ann"), (IntArray{9902, 9004, 9011, 9002}));
    ASSERT_TRUE(*CloudGet::messagesRetrieve);
    EXPECT_EQ((*CloudGet::messagesRetrieve)->at("m=ann"), (IntArray{9004, 9011, 9002}));
    EXPECT_EQ(save().loadStringIntArrayMap(CloudGet::messagesKey).at("m=ann"), (IntArray{9004, 9011, 9002}));
}

TEST_F(GiftReceiving, AKeyHeldAlreadyKeepsItsFirstRecord) {
    attachListeners();
    // Set after the listeners are attached, so the entry written next meets a key that is already
    // held.
    CloudGet::giftsRetrieve = platform::SaveFile::StringIntArrayMap{{"k=ann", {9995, 2}}};
    gift("k=ann", "600", "1");
    settle();
    EXPECT_EQ(held("k=ann"), (IntArray{9995, 2}));
    EXPECT_FALSE(node("gifts/k=ann").exists());
}

TEST_F(GiftReceiving, WhatTheGameCannotShowIsDroppedAndRemoved) {
    struct Case {
        const char* item;
        const char* quantity;
    };
    // One case each for an unknown item, a colour out of range, a message with a bad emoji, one
    // bad emoji after a good one, a quantity that is no number and an item that is no number.
    for (const Case& c : {Case{"123456", "1"}, Case{"9996", "99"}, Case{"9902", "5"}, Case{"9903", "9004,5"},
                          Case{"600", "two"}, Case{"x", "1"}}) {
        SCOPED_TRACE(std::string(c.item) + " x " + c.quantity);
        gift("bad=ann", c.item, std::string(c.quantity));
        attachListeners();
        EXPECT_TRUE(held("bad=ann").empty());
        EXPECT_FALSE(node("gifts/bad=ann").exists());
    }
}

TEST_F(GiftReceiving, TenMalformedEntriesDoNotKeepAGoodOneOut) {
    for (int n = 0; n < 10; ++n)
        gift("a" + std::to_string(n) + "=ann", "600", "lots");
    gift("b=ann", "9900", "3");
    attachListeners();
    settle();
    EXPECT_EQ(held("b=ann"), (IntArray{9900, 3}));
    // Eleven entries went in and one is kept, yet the whole node is gone: the ten bad ones were
    // removed as well.
    EXPECT_EQ((*CloudGet::giftsRetrieve)->size(), 1u);
    EXPECT_FALSE(node("gifts").exists());
}

TEST_F(GiftReceiving, ACleanedUpPrankLeavesTheMapAndTheSaveFile) {
    gift("p=ann", "9996", "4");
    attachListeners();
    hub().deleteNaughtyItemServerAndLocal("p=ann");
    EXPECT_TRUE(held("p=ann").empty());
    EXPECT_FALSE(save().loadStringIntArrayMap(CloudGet::giftsKey).contains("p=ann"));
}

} // namespace
} // namespace paw::test
