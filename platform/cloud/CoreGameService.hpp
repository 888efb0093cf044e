#pragma once

#include "cloud/CloudCore.hpp"
#include "platform/cloud/GameService.hpp"

#include <filesystem>
#include <string>

namespace paw::platform {

class CoreCloud;

// The game service of a data folder: its account (id, name, secret) lives in a file only its owner
// reads, made on first use; a copy of that file in another data folder signs in as the same account.
class CoreGameService final : public GameService {
public:
    static constexpr const char* kAccountFile = "game-service-account";

    CoreGameService(CoreCloud& cloud, const std::filesystem::path& dataFolder, const std::string& playerName);

    void activate() override {}
    void authenticate(std::function<void(bool)> done) override;
    bool isAuthenticated() const override { return authenticated_; }
    std::string playerName() const override { return account_.name; }
    std::string serverAuthCode() const override { return code_; }
    void signOut() override;
    void reportScore(int board, std::int64_t score, std::function<void(bool)> done) override;
    void showLeaderboard(int board) override;
    const LeaderboardScreen& leaderboardScreen() const override { return screen_; }

    // The desktop user's name, for an account made without --player.
    static std::string desktopUserName();

private:
    CoreCloud& cloud_;
    cloud::Account account_;
    bool authenticated_ = false;
    std::string code_;
    LeaderboardScreen screen_;
};

} // namespace paw::platform
