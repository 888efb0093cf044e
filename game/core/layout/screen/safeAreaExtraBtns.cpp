/*
 * Waits 0.4 seconds after start, reads the safe area once, and puts the animator into its notch
 * state if there is an inset.
 */
#include "game/core/layout/screen/safeAreaExtraBtns.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

namespace paw {

void safeAreaExtraBtns::awake() {
    startCheck = false;
    Panel = gameObject().rectTransform();
}

void safeAreaExtraBtns::start() {
    invoke("setBoolCheck", 0.4f, [this] { setBoolCheck(); });
}

void safeAreaExtraBtns::update() {
    if (!startCheck) return;
    LastSafeArea = engine::Screen::safeArea();
    auto* animator = getComponent<engine::Animator>();
    if (animator && screenShape::hasNotch(LastSafeArea, static_cast<float>(engine::Screen::width()))) {
        animator->setBool("safe", true);
        // Without this the animator would lose the "safe" state when its object is deactivated.
        animator->setKeepStateOnDisable(true);
        if (!setTrigger.empty()) animator->setTrigger(setTrigger);
    }
    // Runs with or without a notch, so the check is made once and update stops.
    setEnabled(false);
}

} // namespace paw
