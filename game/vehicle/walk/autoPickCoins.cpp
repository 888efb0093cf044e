/*
 * Counts the coins and XP the collector runs into and hands them to their coinOnTouchWalkR, which
 * does the taking and the reward. Each enable starts a new count, with the limit taken from the
 * hub. Reaching the limit calls leave, which shows the smoke and the farewell text, brings the
 * offer back and deactivates the collector.
 */
#include "game/vehicle/walk/autoPickCoins.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "game/vehicle/walk/coinOnTouchWalkR.hpp"

#include <string>

namespace paw {

namespace {
constexpr int kSmokePuff = 2;
constexpr float kSmokeSize = 6;
} // namespace

void autoPickCoins::onEnable() {
    pickedCoins = 0;
    // Without a hub the limit keeps its last value, 90 at first.
    if (ReturnInfo* hub = ReturnInfo::Instance()) maxCoinsToPick = hub->rewardCoinsAmountGet(maxCoinsReward);
}

void autoPickCoins::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    const bool coin = tag == RealWalkLogic::coinTag;
    if (!coin && tag != RealWalkLogic::xpTag) return;
    // A pickup already taken by touch still counts.
    ++pickedCoins;
    objectSwitch::fire(zaruAnimator, "pick");
    objectSwitch::fire(collectorAnimator, "throw");
    // A pickup taken earlier ignores this call through its onceDo flag, so nothing is paid twice
    // although the count has risen.
    if (auto* pickup = other.gameObject().getComponent<coinOnTouchWalkR>()) {
        if (coin)
            pickup->callOnAutoPicker();
        else
            pickup->callOnAutoPickerXp();
    }
    // Checked after the handover, so the pickup that reaches the limit is still taken: with a
    // limit of 53 the collector leaves on the 53rd.
    if (pickedCoins >= maxCoinsToPick) leave();
}

void autoPickCoins::leave() {
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) {
        fx->showSfxEffectVoid(kSmokePuff, nullptr, {kSmokeSize, kSmokeSize, kSmokeSize},
                              transform().position());
        fx->playOneShotSfx(sfx::honkyhonk, 1);
    }
    objectSwitch::show(zaruHasLeft_NOFF);
    ReturnInfo* hub = ReturnInfo::Instance();
    // The text stays as it was when the hub or its language table is absent; the object around it
    // is shown either way.
    if (zaruHasLeftText && hub && hub->languageClassExtra)
        zaruHasLeftText->setText(std::string(hub->languageClassExtra->zaruHasGone(hub->returnLanguage())));
    objectSwitch::show(zaruAddWatch);
    gameObject().setActive(false);
}

} // namespace paw
