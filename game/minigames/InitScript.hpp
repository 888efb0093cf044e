#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/minigames/match/kit/MatchLives.hpp"
#include "game/minigames/match/kit/MatchRound.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace paw::engine {
class Image;
}

namespace paw {

// The match game's board set-up: the level being played, the lives it costs, and the ad rewards
// of lives and extra moves.
class InitScript : public engine::Component {
public:
    static constexpr std::string_view livesKey = "MatchLives", livesRefillKey = "MatchLivesRefill";
    // The reward window's icons: coins, lives.
    static constexpr std::array<std::string_view, 2> rewardIcons{"Match/rewardCoins", "Match/rewardLives"};
    static constexpr int livesIcon = 1;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> rewardWindow;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::GameObject> livesShop;
    engine::Ref<engine::GameObject> aboutToFailWindow;

    void awake() override;

    // Starts a level when a life is left.
    bool startLevel(const MatchLevel& level);
    // The about-to-fail window's give-up: the level is lost and so is a life.
    void loseLevel();
    MatchRound* round() { return round_ ? &*round_ : nullptr; }
    int lives();
    // Lives to the cap at once, saved: a reward or the daily gift.
    void refillLives();
    // Seconds until the refill clock gives the next life back, 0 at the cap.
    int64_t secondsToNextLife();

    // The board's rewarded-ad buttons (online only): extra moves, lives, coins.
    enum class AdAsk { moves, lives, coins };
    void watchAd(AdAsk ask);
    // The level-complete screen closes: a won level's stars and the map's record of it.
    void closeLevelComplete();

    // A watched ad for lives: the reward window with the lives icon, lives to the cap, the lives
    // shop closed.
    void RewardB();
    // A watched ad for moves: the failing level goes on.
    void RewardC();

private:
    int64_t now() const;
    void saveLives();

    std::optional<MatchLives> lives_;
    std::optional<MatchRound> round_;
};

} // namespace paw
