#pragma once

#include "tests/game/ads/AdsFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <string>
#include <string_view>

namespace paw::test {

// A returning player in the home with the server time in; the timed rewards' windows and wheels
// are under "TimedRewards".
struct TimedRewardsFixture : AdsFixture {
    void SetUp() override {
        AdsFixture::SetUp();
        home();
        // The garden's flower timer takes the first answer: ask again.
        game.advance(1);
        askServerTime();
        ASSERT_TRUE(CloudGet::unixTimeGot);
    }
    engine::GameObject& under(std::string_view name) {
        return world().find("TimedRewards")->transform().find(name)->gameObject();
    }
    std::int64_t nowMs() { return game.clock().utcMilliseconds(); }
    // Hours pass on the device and a fresh server time comes in.
    void later(double hours) {
        game.clock().advance(hours * 3600);
        askServerTime();
    }
    // The cloud's answer comes a frame or two after the ask.
    void askServerTime() {
        CloudGet::instance->getCloudUnixTime();
        game.advance(0.05);
    }
    int coins() { return game.saveFile().loadInt(keys::coins); }
    void setCoins(int amount) { game.saveFile().saveInt(keys::coins, amount); }
    std::string floatingText() {
        engine::GameObject* popup = lerpingGlobal::Instance()->textShowFabOnceObject.get();
        return popup ? popup->getComponent<textInfoShow>()->textHolder->text() : std::string();
    }
    bool petSaid(std::string_view part) {
        auto* pet = world().find(DogReactsToTalk::objectName)->getComponent<DogReactsToTalk>();
        return pet->say.find(part) != std::string::npos;
    }
};

} // namespace paw::test
