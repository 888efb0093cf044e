/*
 * Turns a sector's label into a payout, snaps the board to that sector and switches the window's
 * parts on and off. A stopping wheel picks a label from its angle and calls payLabel, then takes
 * the amount to pay from saveAmount. References are tested before use, so a wheel with a part left
 * unset still runs.
 */
#include "game/rewards/wheels/PrizeWheelParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>

namespace paw {

// fmod keeps the sign of its first argument, so a negative rest gets one more turn: -30 becomes
// 330, while 725 becomes 5.
float wrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

int PrizeWheelParts::payLabel(const engine::Ref<engine::Text>& label, float snapDegrees) {
    int amount = 0;
    if (label) {
        const std::string& text = label->text();
        // The whole text has to be the number: from_chars skips no spaces and stops at the first
        // other character, so "1,000" ends early and is refused.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
        if (error != std::errc{} || end != text.data() + text.size()) {
            spdlog::error("PrizeWheel.returnMoneyWheel: the label '{}' holds no amount, nothing is paid",
                          text);
            // A partly read text has already stored its leading digits ("10x" leaves 10), so they
            // are cleared before they can be paid.
            amount = 0;
        }
    }
    // Written for a missing or unreadable label too, so the last spin's amount can't be paid
    // again.
    saveAmount = amount;
    if (rotateBoard) rotateBoard->setLocalRotationZ(snapDegrees);
    return amount;
}

coinAnimateGetCoinsLogic* PrizeWheelParts::coinCounter() const {
    return CoinsRuvo ? CoinsRuvo->getComponent<coinAnimateGetCoinsLogic>() : nullptr;
}

void PrizeWheelParts::startWheelPrizeGame() {
    if (SpinnerReward) SpinnerReward->gameObject().setActive(true);
    if (rotateBoard) rotateBoard->gameObject().setActive(true);
    if (spinnerStop) spinnerStop->gameObject().setActive(true);
    if (signQuibbo) signQuibbo->setActive(true);
    // The coin wheel lowers this flag at each spin and doesn't raise it itself, so this call is
    // what allows its next one.
    onceOnly = true;
}

void PrizeWheelParts::spinSound(bool on) {
    if (!loopySfx) return;
    if (on)
        loopySfx->play();
    else
        loopySfx->stop();
}

void PrizeWheelParts::pointer(const char* trigger) {
    if (spinnerStop) spinnerStop->setTrigger(trigger);
}

} // namespace paw
