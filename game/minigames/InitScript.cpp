/*
 * Holds the match game's lives and the one round in play, and ties both to the save file and the
 * rewarded ads. Lives are loaded once on waking and counted against the clock whenever they are
 * asked for. A round is opened by startLevel, can cost a life in loseLevel, and is dropped by
 * closeLevelComplete after a win.
 */
#include "game/minigames/InitScript.hpp"

#include "engine/ui/Image.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/MatchyListener.hpp"
#include "game/minigames/match/onBackToLevelSelect.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/SaveBatch.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

int64_t InitScript::now() const {
    return device::clock().utcMilliseconds() / 1000;
}

void InitScript::awake() {
    auto& save = device::saveFile();
    const int64_t t = now();
    // With nothing saved yet the player begins at the cap, with the refill clock set to the
    // present.
    lives_.emplace(save.loadInt(livesKey, MatchLives::kCap), save.loadLong(livesRefillKey, t), t);
}

int InitScript::lives() {
    return lives_ ? lives_->count(now()) : 0;
}

int64_t InitScript::secondsToNextLife() {
    return lives_ ? lives_->secondsToNext(now()) : 0;
}

void InitScript::refillLives() {
    if (!lives_) return;
    lives_->refillToCap();
    saveLives();
}

// Needs lives_ to be set. The count means little without the time it refills from, so both go into
// one batch.
void InitScript::saveLives() {
    auto& save = device::saveFile();
    platform::SaveBatch batch(save);
    save.saveInt(livesKey, lives_->count(now()));
    save.saveLong(livesRefillKey, lives_->refillFrom());
}

bool InitScript::startLevel(const MatchLevel& level) {
    // Starting costs nothing; the life is spent in loseLevel. Before awake the count is 0, so a
    // round can exist only once lives_ does, which loseLevel relies on.
    if (lives() == 0) return false;
    round_.emplace(level);
    return true;
}

void InitScript::loseLevel() {
    // A life is spent only if the round accepts the give-up; when it refuses, nothing is saved and
    // the window stays.
    if (!round_ || !round_->giveUp()) return;
    lives_->spend(now());
    saveLives();
    if (aboutToFailWindow) aboutToFailWindow->setActive(false);
}

void InitScript::watchAd(AdAsk ask) {
    if (!ReturnInfo::checkForInternet() || !AdsNetwork::instance) return;
    // The listener is started before the ad is requested, so that it is already on when the ad
    // reports back.
    if (MatchyListener* starter = MatchyListener::Instance()) starter->startListeningAds();
    switch (ask) {
    case AdAsk::moves:
        if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent("MatchyLevelWatchAd", "", 0);
        AdsNetwork::instance->showRewardedVideoAd(-3, "get_matchgame_moves");
        break;
    case AdAsk::lives:
        AdsNetwork::instance->showRewardedVideoAd(-2, "get_matchgame_life");
        break;
    case AdAsk::coins:
        AdsNetwork::instance->showRewardedVideoAd(-1, "get_matchgame_gems");
        break;
    }
}

// Stars and map record are saved in one batch. Dropping the round comes last, since its stars are
// read above, and makes a second close do nothing.
void InitScript::closeLevelComplete() {
    if (!round_ || round_->state() != MatchState::Won) return;
    const int n = round_->level().number;
    platform::SaveBatch batch(device::saveFile());
    // A replay with fewer stars keeps the better record.
    if (round_->stars() > nodeLogic::LoadLevelStarsCount(n)) nodeLogic::SaveLevelStarsCount(n, round_->stars());
    onBackToLevelSelect::levelWon(n);
    round_.reset();
}

void InitScript::RewardB() {
    if (rewardIcon) rewardIcon->setSprite(std::string(rewardIcons[livesIcon]));
    if (rewardWindow) rewardWindow->setActive(true);
    refillLives();
    if (livesShop) livesShop->setActive(false);
}

void InitScript::RewardC() {
    if (!round_ || !round_->continueWithExtraMoves()) return;
    if (aboutToFailWindow) aboutToFailWindow->setActive(false);
}

} // namespace paw
