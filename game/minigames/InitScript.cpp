#include "game/minigames/InitScript.hpp"

#include "engine/ui/Image.hpp"
#include "game/core/hub/DeviceAccess.hpp"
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
    lives_.emplace(save.loadInt(livesKey, MatchLives::kCap), save.loadLong(livesRefillKey, t), t);
}

int InitScript::lives() {
    return lives_ ? lives_->count(now()) : 0;
}

void InitScript::saveLives() {
    auto& save = device::saveFile();
    platform::SaveBatch batch(save);
    save.saveInt(livesKey, lives_->count(now()));
    save.saveLong(livesRefillKey, lives_->refillFrom());
}

bool InitScript::startLevel(const MatchLevel& level) {
    if (lives() == 0) return false;
    round_.emplace(level);
    return true;
}

void InitScript::loseLevel() {
    if (!round_ || !round_->giveUp()) return;
    lives_->spend(now());
    saveLives();
    if (aboutToFailWindow) aboutToFailWindow->setActive(false);
}

void InitScript::RewardB() {
    if (rewardIcon) rewardIcon->setSprite(std::string(rewardIcons[livesIcon]));
    if (rewardWindow) rewardWindow->setActive(true);
    if (lives_) {
        lives_->refillToCap();
        saveLives();
    }
    if (livesShop) livesShop->setActive(false);
}

void InitScript::RewardC() {
    if (!round_ || !round_->continueWithExtraMoves()) return;
    if (aboutToFailWindow) aboutToFailWindow->setActive(false);
}

} // namespace paw
