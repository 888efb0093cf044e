/*
 * Gives the timed reward windows their shared helpers for time, notices, the pointing hand, button
 * looks and animator triggers. Helpers that need lerpingGlobal do nothing when it has no instance,
 * and those that take a button or an animator accept null, so callers pass their references
 * unchecked.
 */
#include "game/rewards/timed/TimedRewardParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/device/Clock.hpp"

namespace paw::timedReward {

namespace {
constexpr engine::Color kReady{0.46666667f, 0.5176471f, 1, 1};
constexpr engine::Color kNotReady{0.8392157f, 0.1882353f, 0.19215687f, 1};
constexpr float kFailVolume = 0.7f;
constexpr float kHandLife = 4;
constexpr float kHandOffsetX = 0.55f, kHandOffsetY = -0.45f;
} // namespace

// Milliseconds, unlike deviceUtcSeconds, so callers divide by 1000 before mixing the two. Each
// call asks again until unixTimeGot is set.
std::int64_t getUnixTime() {
    if (!CloudGet::unixTimeGot && CloudGet::instance) CloudGet::instance->getCloudUnixTime();
    return CloudGet::unixTime;
}

std::int64_t deviceUtcSeconds() {
    return device::clock().utcSeconds();
}

void floatText(std::string text, float x, float y, int face, int outline) {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->showText(std::move(text), 3, 13, 0.7f, 1.5f, 2, face, outline, "", {x, y, 0}, false, 0, 1.5f);
}

void failNotice(std::string text) {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx("Fail", kFailVolume);
    floatText(std::move(text), 0, 0, 1, 5);
}

void pointAt(engine::GameObject* target) {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->showHandHelperIn(nullptr, target, false, kHandLife, false, true, kHandOffsetX, kHandOffsetY);
}

void hideHand() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelperNow();
}

// The two flags are separate because the streak keeps a red button clickable, while the sale
// passes the same value for both.
void setButtonLook(engine::GameObject* button, bool ready, bool interactable) {
    if (!button) return;
    if (auto* image = button->getComponent<engine::Image>()) image->setColor(ready ? kReady : kNotReady);
    if (auto* press = button->getComponent<engine::Button>()) press->setInteractable(interactable);
}

// A trigger is dropped, not kept for later, if the animator is missing or inactive in the
// hierarchy.
void fire(engine::Animator* animator, std::string_view trigger) {
    if (animator && animator->gameObject().activeInHierarchy()) animator->setTrigger(trigger);
}

void reset(engine::Animator* animator, std::string_view trigger) {
    if (animator) animator->resetTrigger(trigger);
}

// Expects zero or more: 9 gives "09", while 10 and 100 stay as they are.
std::string twoDigits(std::int64_t value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

} // namespace paw::timedReward
