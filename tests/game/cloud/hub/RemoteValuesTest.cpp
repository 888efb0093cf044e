/*
 * Loads the first scene against a cloud double holding chosen remote values, then checks what the
 * fetch leaves in the save file, on the hub and in CloudGet::adsNetOneTwo. Values and faults have
 * to be in place before the advance by kFetchSeconds that follows the scene load, because the
 * answer arrives during it. The last test changes the cloud after that answer to show that a
 * second load asks for nothing.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/ads/networks/enableAdsNetTwo.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/RemoteValues.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using Fault = platform::HeadlessCloud::Fault;

// The fetch is answered a frame or two after the first scene is built.
constexpr double kFetchSeconds = 0.2;

struct RemoteValuesFetch : ::testing::Test {
    TestGame game;

    void start() {
        game.loadScene("SplashyFirstAsyncB");
        game.advance(kFetchSeconds);
    }
    // The fallback of -1 tells a key that was never saved from one saved as 0.
    int saved(std::string_view key) { return game.saveFile().loadInt(key, -1); }
};

TEST_F(RemoteValuesFetch, TheAdValuesAreSavedAndTheSecondNetworkIsSwitchedOn) {
    game.cloud().setRemoteValue("Ads", 2);
    game.cloud().setRemoteValue("PAD1", 2);
    start();
    EXPECT_EQ(CloudGet::adsNetOneTwo, 2);
    EXPECT_EQ(saved("ads"), 2);
    EXPECT_EQ(saved("PAD1"), 2);
    EXPECT_EQ(saved("FAD1"), 0) << "a missing key reads as 0";

    engine::GameObject& network = game.world().createObject("AdsNetTwo");
    // Starting inactive means that an active object one frame later is the switch's doing.
    network.setActive(false);
    game.world().createObject("switch").addComponent<enableAdsNetTwo>().adsNetTwoObject = &network;
    game.frame();
    EXPECT_TRUE(network.activeSelf());
}

TEST_F(RemoteValuesFetch, AnEconomyValueIsSavedOnlyWhenPositiveAndNew) {
    game.cloud().setRemoteValue("Ads", 1);
    game.cloud().setRemoteValue("defaultPriceForItem", 150);
    game.cloud().setRemoteValue("defaultPriceForFoodWater", 0);
    game.cloud().setRemoteValue("defaultStatForFoodWaterFirst", -3);
    game.loadScene("SplashyFirstAsyncB");
    ReturnInfo& hub = *ReturnInfo::Instance();
    const int consumables = hub.defaultPriceForConsumables;
    // Taken from the hub before the answer arrives and sent back unchanged, this value is positive
    // but not new, so its key must stay unsaved.
    game.cloud().setRemoteValue("defaultPriceForConsumables", consumables);
    game.advance(kFetchSeconds);
    EXPECT_EQ(hub.defaultPriceForItem, 150);
    EXPECT_EQ(saved("defaultPriceForItem"), 150);
    // Zero, a negative number and an unchanged value each break one half of the rule, so these
    // keys still read -1.
    for (const char* key : {"defaultPriceForFoodWater", "defaultStatForFoodWaterFirst", "defaultPriceForConsumables"})
        EXPECT_EQ(saved(key), -1) << key;
    EXPECT_EQ(hub.defaultPriceForConsumables, consumables);
}

TEST(RemoteValuesKept, AFailedOrEmptyFetchKeepsTheSavedNetworks) {
    struct Case {
        const char* name;
        std::optional<Fault> fault;
    };
    // The empty fault lets the fetch succeed with no values set. Each case builds its own game, so
    // no save carries over to the next.
    for (const Case& c : {Case{"failed", Fault::Fail}, Case{"cancelled", Fault::Cancel}, Case{"no values", {}}}) {
        TestGame fresh;
        // The previous launch's choice of networks.
        fresh.saveFile().saveInt("ads", 2);
        fresh.saveFile().saveInt("PAD1", 2);
        fresh.saveFile().saveInt("FAD1", 1);
        fresh.cloud().setFault("fetchRemoteValues", c.fault);
        fresh.loadScene("SplashyFirstAsyncB");
        fresh.advance(kFetchSeconds);
        EXPECT_EQ(fresh.saveFile().loadInt("ads", -1), 2) << c.name;
        EXPECT_EQ(fresh.saveFile().loadInt("PAD1", -1), 2) << c.name;
        EXPECT_EQ(fresh.saveFile().loadInt("FAD1", -1), 1) << c.name;
        EXPECT_EQ(CloudGet::adsNetOneTwo, 1) << c.name;
    }
}

TEST_F(RemoteValuesFetch, LoadingTheFirstSceneAgainFetchesNothingMore) {
    game.cloud().setRemoteValue("Ads", 2);
    start();
    RemoteValues* first = RemoteValues::instance;
    game.cloud().setRemoteValue("Ads", 3);
    game.cloud().setRemoteValue("PAD1", 2);
    start();
    EXPECT_EQ(RemoteValues::instance, first);
    EXPECT_EQ(first->Ads, 2);
    EXPECT_EQ(CloudGet::adsNetOneTwo, 2);
    // The first fetch found no PAD1 and saved 0; a second one would have made it 2.
    EXPECT_EQ(saved("PAD1"), 0);
}

} // namespace
} // namespace paw::test
