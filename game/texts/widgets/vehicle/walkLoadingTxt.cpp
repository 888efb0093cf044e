/*
 * Writes the loading word and sets off its entrance animation at start.
 */
#include "game/texts/widgets/vehicle/walkLoadingTxt.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void walkLoadingTxt::start() {
    animator_ = getComponent<engine::Animator>();
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(getComponent<engine::Text>(), texts.change->loadingAll(texts.code));
    // In wins when both flags are set, so the delay applies; with neither set the animation isn't
    // triggered from here.
    if (In)
        invoke("startAnimation", delay, [this] { startAnimation(); });
    else if (Out)
        startAnimation();
}

void walkLoadingTxt::startAnimation() {
    if (animator_) animator_->setTrigger("in");
}

} // namespace paw
