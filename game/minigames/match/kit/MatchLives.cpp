/*
 * Derives regained lives from elapsed time on request, with no timer; each query first runs
 * refill.
 */
#include "game/minigames/match/kit/MatchLives.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace paw {

MatchLives::MatchLives(int lives, int64_t refillFrom, int64_t now) : lives_(lives), refillFrom_(refillFrom) {
    if (lives < 0 || lives > kCap) {
        spdlog::warn("MatchLives: saved lives {} outside 0..{}, clamped", lives, kCap);
        lives_ = std::clamp(lives, 0, kCap);
    }
    if (refillFrom > now) {
        spdlog::warn("MatchLives: the refill started in the future, restarting it now");
        refillFrom_ = now;
    }
}

void MatchLives::refill(int64_t now) {
    if (lives_ >= kCap) return;
    const int64_t gained = (now - refillFrom_) / kRefillSeconds;
    if (gained <= 0) return;
    lives_ = static_cast<int>(std::min<int64_t>(kCap, lives_ + gained));
    // Moves on by whole refills only, keeping the wait already served: 4000 s give two lives and
    // move the start by 3600, leaving 400.
    refillFrom_ += gained * kRefillSeconds;
}

int MatchLives::count(int64_t now) {
    refill(now);
    return lives_;
}

bool MatchLives::spend(int64_t now) {
    refill(now);
    if (lives_ == 0) return false;
    // At the cap refill leaves the start alone, so an old one would give the spent life straight
    // back.
    if (lives_ == kCap) refillFrom_ = now;
    --lives_;
    return true;
}

int64_t MatchLives::secondsToNext(int64_t now) {
    refill(now);
    if (lives_ >= kCap) return 0;
    return kRefillSeconds - (now - refillFrom_);
}

} // namespace paw
