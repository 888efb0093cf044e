#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <string_view>

namespace paw::test {

// The first scene's services only (the cloud's start-up stays unanswered, so the splash does not
// move on), and the small objects of a game scene that does not exist yet.
struct AdMembersFixture : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        game.setReturningPlayer(17);
        boot(std::nullopt);
    }
    void TearDown() override { AdsNetwork::adPosition = AdsNetwork::rewardGet = 0; }

    template <class T> T& object(std::string_view name, engine::Transform* parent = nullptr) {
        return world().createObject(std::string(name), parent).template addComponent<T>();
    }
    // The mediator's state as an ad ends with the reward earned (or pending, when negative).
    static void adOver(int reward) {
        AdsNetwork::adPosition = 2;
        AdsNetwork::rewardGet = reward;
    }
    AdsNetwork& mediator() { return *AdsNetwork::instance; }
    ReturnInfo& hub() { return *ReturnInfo::Instance(); }
    int coins() { return hub().getCoinNumber(); }
};

} // namespace paw::test
