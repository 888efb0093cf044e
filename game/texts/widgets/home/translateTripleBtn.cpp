/*
 * Captions the menu's entries at start and handles the clicks that open and close its window. Both
 * click handlers ask tutorialLetsThrough first, so a running tutorial can refuse them. Closing
 * sends the window's animator a trigger and does not deactivate the window here.
 */
#include "game/texts/widgets/home/translateTripleBtn.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

namespace {

// The tutorial steps at which the tutorial opens and closes the window itself.
constexpr int tutorialOpensWindow = 108;
constexpr int tutorialClosesWindow = 110;

// While a tutorial runs, true only at its own step, which then moves on by one.
bool tutorialLetsThrough(lerpingGlobal& fx, int step) {
    if (!fx.checkIfTutorialIsRunning()) return true;
    StartTutorial& tutorial = fx.zaruScriptGet().startTutorialGet();
    // A click at another step does nothing to the tutorial: opening at 108 moves it to 109, where
    // neither handler passes, and closing passes only at 110.
    if (tutorial.position != step) return false;
    tutorial.tutorialPositions(step + 1);
    return true;
}

} // namespace

void translateTripleBtn::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(shopBtn, texts.extra->translateTrippleBtns(texts.code, 2));
    putText(settingsBtn, texts.extra->translateTrippleBtns(texts.code, 3));
    putText(memoriesBtn, texts.change->memoriestext(texts.code));
    putText(dogChoiceBtn, texts.extra->translateTrippleBtns(texts.code, 4));
}

void translateTripleBtn::onClickTripleBtn() {
    lerpingGlobal* fx = lerpingGlobal::Instance();
    if (!fx) return;
    // Played before the tutorial check, so a refused click is still heard.
    fx->playOneShotSfx(sfx::popOutSimpleSfx, 1);
    if (!tutorialLetsThrough(*fx, tutorialOpensWindow)) return;
    if (WindowSlideInTripple_NOFF) WindowSlideInTripple_NOFF->setActive(true);
}

void translateTripleBtn::onCloseBtnClick() {
    lerpingGlobal* fx = lerpingGlobal::Instance();
    if (!fx) return;
    // Read before tutorialLetsThrough, which may advance the tutorial; the hand is hidden only
    // when no tutorial was running at the click.
    const bool tutorialRuns = fx->checkIfTutorialIsRunning();
    if (!tutorialLetsThrough(*fx, tutorialClosesWindow)) return;
    if (!tutorialRuns) fx->hideHandHelper();
    closeWindow();
}

void translateTripleBtn::closeWindow() {
    // Only a window that is showing gets the trigger, so a call while it is closed does nothing.
    if (!WindowSlideInTripple_NOFF || !WindowSlideInTripple_NOFF->activeInHierarchy()) return;
    if (auto* animator = WindowSlideInTripple_NOFF->getComponent<engine::Animator>())
        animator->setTrigger("out");
}

} // namespace paw
