/*
 * Counts an XP gain up on a counter that flies out from the level bar and back. The puzzle methods
 * save the result and the XP first and then call lerpToPosition, so the flight and the count are
 * display only. Out flight, count and return run on separate timers, and a new gain restarts the
 * count and the return.
 */
#include "game/care/progress/xpLogicGive.hpp"

#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/countUpSteps.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <algorithm>
#include <string>

namespace paw {

namespace {
constexpr std::string_view kCaption = "QUIBBO :)";
constexpr std::string_view kCountUp = "countUp";
constexpr std::string_view kBack = "lerpToPositionBack";
} // namespace

void xpLogicGive::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("xpText", xpText);
    needs.need("textToSetCoins", textToSetCoins);
    needs.need("xpObject", xpObject);
}

void xpLogicGive::start() {
    takeStartPosition();
}

void xpLogicGive::takeStartPosition() {
    // Taken once: on a later call the counter may be in flight or back at the bar, and its place
    // then would be the wrong target.
    if (started_) return;
    started_ = true;
    startPos = transform().position();
    currentAmount = 0;
}

void xpLogicGive::lerpToPosition(int CountAmount) {
    // The first gain may come in the frame that first shows the counter, before its start.
    takeStartPosition();
    xpText->setText(std::string(kCaption));
    currentAmount = 0;
    lerpingGlobal* global = lerpingGlobal::Instance();
    // Without a progress bar there is no flight, but the count still runs.
    if (global && progressBar)
        global->startLerpingNewObject(&gameObject(), progressBar->transform().position(), startPos, 0, 0,
                                      flightTime);
    // Drops the return still waiting from an earlier gain, which would pull the counter away
    // during this count.
    cancelInvoke(kBack);
    invoke(std::string(kBack), backAfter, [this] {
        if (lerpingGlobal* lerp = lerpingGlobal::Instance(); lerp && progressBar)
            lerp->startLerpingNewObject(&gameObject(), transform().position(),
                                        progressBar->transform().position(), 0, 0, flightTime);
    });
    endAmount = CountAmount;
    cancelInvoke(kCountUp);
    // Nothing to count: a period of countTime / 0 would never end.
    if (CountAmount <= 0) {
        textToSetCoins->setText("0");
        return;
    }
    countStart_ = engine::Time::timeAsDouble() + firstTick;
    // The ticks share 2.25 s whatever the gain: 9 XP gives one each 0.25 s. Starting after 1 s,
    // the count is due to end at about 3.25 s, before the return at 4.5 s.
    invokeRepeating(std::string(kCountUp), firstTick, countTime / static_cast<float>(CountAmount),
                    [this] { countUp(); });
}

void xpLogicGive::countUp() {
    if (currentAmount >= endAmount) {
        cancelInvoke(kCountUp);
        return;
    }
    const double period = countTime / static_cast<double>(endAmount);
    const int due = countUpSteps(countStart_, period, engine::Time::timeAsDouble());
    // Moves at least one step, catches up to the steps due by now and stops at the gain. The
    // catching up matters for large gains: 225 XP has a period of 0.01 s, shorter than a frame at
    // 60 frames a second.
    currentAmount = std::min(std::max(currentAmount + 1, due), endAmount);
    textToSetCoins->setText(std::to_string(currentAmount));
}

// Does nothing once the reward is claimed. saveShowCoinsPuzzleAfterAds makes no such check itself.
void xpLogicGive::saveShowCoinsPuzzle(int xpAmount, int complexity) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info || info->puzzleGameVersionRewardClaimed()) return;
    saveShowCoinsPuzzleAfterAds(xpAmount, complexity);
}

void xpLogicGive::saveShowCoinsPuzzleAfterAds(int xpAmount, int complexity) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    info->puzzleGameVersionFinishedSAVE(complexity);
    info->addToXpPoints(xpAmount);
    xpObject->setActive(true);
    lerpToPosition(xpAmount);
    info->puzzleGameSetValuesInt("claimReward", 1);
}

} // namespace paw
