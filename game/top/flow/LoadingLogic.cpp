/*
 * Fills the caption from the language texts at start, then fires the animator's "in" trigger after
 * the delay or the "out" trigger at once. With both flags set In wins, and with neither the
 * animator is left alone.
 */
#include "game/top/flow/LoadingLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

void LoadingLogic::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (auto* label = getComponent<engine::Text>(); label && hub && hub->languagechangeclass)
        label->setText(std::string(hub->languagechangeclass->loadingAll(hub->returnLanguage())));
    if (In)
        invoke("startAnimation", delay, [this] { startAnimation(); });
    else if (Out)
        startAnimation();
}

void LoadingLogic::startAnimation() {
    auto* animator = getComponent<engine::Animator>();
    // Without an animator the caption still shows its text, only unanimated.
    if (!animator) return;
    if (In)
        animator->setTrigger("in");
    else if (Out)
        animator->setTrigger("out");
}

} // namespace paw
