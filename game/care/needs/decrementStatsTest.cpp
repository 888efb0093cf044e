/*
 * Applies up to three configured changes to the stored needs and shows badges for them. change
 * turns slot 0, 1 or 2 into one record, which apply writes through BetweenScenesSave and showBadge
 * draws. Enabling applies the slots marked for it without a badge; the clock in update leads to
 * updateStats, which applies the timed slots and shows the badges one after another.
 */
#include "game/care/needs/decrementStatsTest.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <string>

namespace paw {

namespace {
constexpr engine::Color kUp{0, 1, 0, 1};
constexpr engine::Color kDown{1, 0, 0, 1};
} // namespace

// Any index other than 0 or 1 gives slot C.
decrementStatsTest::Change decrementStatsTest::change(int which) const {
    switch (which) {
    case 0:
        return {static_cast<int>(petStatsSetSelectA), amountA, isUpStatA, doStatOnEnableA, doStatOnTimerA};
    case 1:
        return {static_cast<int>(petStatsSetSelectB), amountB, isUpStatB, doStatOnEnableB, doStatOnTimerB};
    default:
        return {static_cast<int>(petStatsSetSelectC), amountC, isUpStatC, doStatOnEnableC, doStatOnTimerC};
    }
}

// The direction comes from up alone, so amount is meant as a positive size.
void decrementStatsTest::apply(int petStat, int amount, bool up) {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    if (up)
        carried->incrementStatByAmountDifferentScene(petStat, amount, false);
    else
        carried->decrementStatByAmountDifferentScene(petStat, amount, false);
}

void decrementStatsTest::setStatsCallThisOnEnable() {
    for (int which = 0; which < 3; ++which)
        if (const Change c = change(which); c.petStat != 0 && c.onEnable) apply(c.petStat, c.amount, c.up);
}

void decrementStatsTest::setStatsCallThisFromScript(int petStat, int amount, bool up) {
    apply(petStat, amount, up);
    // Badges still waiting from a timed round would otherwise replace this one a moment later.
    cancelInvoke("delayedShowStatB");
    cancelInvoke("delayedShowStatC");
    showBadge({petStat, amount, up, false, false});
}

void decrementStatsTest::update() {
    if (!everySecondsDecrementEnable) return;
    countTimer += engine::Time::deltaTime();
    // The clock is cleared only in updateStats once it gets past its check, so until then this
    // stays true and the call repeats.
    if (countTimer > everySecondsDecrement) updateStats();
}

void decrementStatsTest::updateStats() {
    // Tried again every frame until every daily activity is done.
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without a ReturnInfo the check is passed over and the changes go ahead.
    if (hub && hub->getdailyActivitesNewSize() != 0) return;
    // Starts again from zero, so time past the limit is dropped: 60.02 seconds does not carry 0.02
    // over.
    countTimer = 0;
    for (int which = 0; which < 3; ++which)
        if (const Change c = change(which); c.petStat != 0 && c.onTimer) apply(c.petStat, c.amount, c.up);
    cancelInvoke("delayedShowStatB");
    cancelInvoke("delayedShowStatC");
    showBadge(change(0));
    // The slots share one badge, so B follows A after one second and C after two.
    invoke("delayedShowStatB", 1, [this] { showBadge(change(1)); });
    invoke("delayedShowStatC", 2, [this] { showBadge(change(2)); });
}

void decrementStatsTest::showBadge(const Change& c) {
    if (statImage) statImage->setSprite(ReturnInfo::returnStatSpriteImage(c.petStat));
    if (showStatAnimator) showStatAnimator->setTrigger("in");
    if (showStatAmount) {
        // An amount of 5 shows as a green +5 when up and a red -5 when down.
        std::string text(c.up ? "+" : "-");
        text += std::to_string(c.amount);
        showStatAmount->setText(std::move(text));
        showStatAmount->setColor(c.up ? kUp : kDown);
    }
}

} // namespace paw
