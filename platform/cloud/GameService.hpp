#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace paw::platform {

// One line of a leaderboard: a player's name and best score.
struct LeaderboardLine {
    std::string name;
    std::int64_t score = 0;
};

// What the leaderboard screen shows: the board last asked for and, once read, its best lines.
struct LeaderboardScreen {
    enum class State { None, Reading, Shown, Failed };
    // Counts the showings, so a window sees each one, the same board again included.
    int showing = 0;
    int board = 0;
    State state = State::None;
    std::vector<LeaderboardLine> lines;
};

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
    // A leaderboard screen shows this many of a board's best.
    static constexpr int kLeaderboardLines = 10;
    // Board 1 or 2: reads its best lines into leaderboardScreen(), which the game's window shows.
    virtual void showLeaderboard(int board) = 0;
    virtual const LeaderboardScreen& leaderboardScreen() const = 0;
    // The board last asked to be shown; 0 before any.
    int shownLeaderboard() const { return leaderboardScreen().board; }
};

} // namespace paw::platform
