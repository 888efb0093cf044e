#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace paw::platform {

// The platform game service: the player's account on this computer, its one-time server auth
// code for the cloud, and the leaderboards.
class GameService {
public:
    virtual ~GameService() = default;

    // Sets up the service to ask for a server auth code (never forcing a new one) and activates it.
    virtual void activate() = 0;
    // `done(true)` once the local player is signed in to the service; it fails offline.
    virtual void authenticate(std::function<void(bool)> done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual std::string playerName() const = 0;
    // The code got at the last authentication; empty before one. It lasts five minutes.
    virtual std::string serverAuthCode() const = 0;
    virtual void signOut() = 0;
    // Board 1 or 2.
    virtual void reportScore(int board, std::int64_t score, std::function<void(bool)> done) = 0;
    // Board 1 or 2; the desktop has no leaderboard screen, so it only records which was asked for.
    virtual void showLeaderboard(int board) = 0;
    // The board last asked to be shown; 0 before any.
    virtual int shownLeaderboard() const = 0;
};

} // namespace paw::platform
