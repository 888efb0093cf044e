/*
 * Alternates between two states on each click, sliding the pictures out or back and switching
 * their touches to match, with the click count as the only record of the state.
 */
#include "game/cloud/pages/clickLogicHideInsty.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"

namespace paw {

void clickLogicHideInsty::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("closeBtn", closeBtn);
    needs.need("instagramNOFF", instagramNOFF);
    needs.need("catoA", catoA);
    needs.need("catoB", catoB);
    needs.need("animatorIs", animatorIs);
}

void clickLogicHideInsty::onEnable() {
    // Each opening starts from zero, so the first click after it slides out.
    clickCount = 0;
}

void clickLogicHideInsty::callOnClick() {
    const int c = clickCount;
    // The count goes from 0 to 1 on the click that slides out, then from 1 to 2 on the one that
    // slides back, which resets it to 0.
    clickCount = c + 1;
    if (c == 0) {
        disabelRays();
        if (animatorIs) animatorIs->setTrigger("out");
        if (closeBtn) closeBtn->setSprite(outSprite);
    } else if (clickCount >= 2) {
        if (closeBtn) closeBtn->setSprite(inSprite);
        enableRays();
        if (animatorIs) animatorIs->setTrigger("in");
        clickCount = 0;
    }
}

void clickLogicHideInsty::disabelRays() {
    setRays(false);
}

void clickLogicHideInsty::enableRays() {
    setRays(true);
}

void clickLogicHideInsty::setRays(bool on) {
    for (engine::Image* picture : {instagramNOFF.get(), catoA.get(), catoB.get()})
        if (picture) picture->setRaycastTarget(on);
}

} // namespace paw
