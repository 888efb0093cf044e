#pragma once

#include "tests/game/cloud/progress/ProgressFixture.hpp"

#include "game/core/hub/ReturnInfo.hpp"

#include <string>

namespace paw::test {

// A folder whose account is known to the cloud double, its save bound to no account yet, its
// local coins 500.
struct AccountFixture : ProgressFixture {
    static constexpr int kLocalCoins = 500;
    static constexpr int kCloudCoins = 900;

    void SetUp() override {
        ProgressFixture::SetUp();
        save().saveInt("coins", kLocalCoins);
        CloudGet::signInSucces = 0;
        CloudGet::restoreSuccess = 0;
    }
    // The cloud copy of a player who played on another computer, with the garden's lists and the stock.
    void cloudCopyWithCoins() {
        const std::string twelve = "[0,0,0,0,0,0,0,0,0,0,0,0]";
        writeRaw("SaveData", "{\"coins\":" + std::to_string(kCloudCoins) + ",\"flowers\":" + twelve +
                                 ",\"butNumber\":" + twelve + ",\"itemStock\":[61,4]}");
    }
    void bindTo(const std::string& id) { save().saveString("userId", id); }
    // Presses the sign-in and lets every answer arrive.
    void signInFromButton() {
        hub().callToSignInGameService();
        settle();
    }
    bool anyoneSignedIn() { return game.cloud().gameService().isAuthenticated() || game.cloud().currentUserId(); }
};

} // namespace paw::test
