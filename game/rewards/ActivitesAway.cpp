/*
 * Closes the daily checklist in two stages: animators get their exit triggers and sounds play at
 * once, then a delayed call switches the canvas off. AwayWeGo() is the full path and is held back
 * by a running tutorial, while puzzleHide() skips the wait and the sounds.
 */
#include "game/rewards/ActivitesAway.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/rewards/RewardsTutorial.hpp"
#include "game/texts/widgets/home/translateAcitivtesList.hpp"

namespace paw {

namespace {
constexpr float kSfxVolume = 0.7f;

// Inactive objects are passed over, so a hidden line or trophy gets no trigger.
void fire(engine::GameObject* object, const char* trigger) {
    if (!object || !object->activeInHierarchy()) return;
    if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

void playSfx(std::string_view clip) {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx(clip, kSfxVolume);
}
} // namespace

std::array<engine::GameObject*, 6> ActivitesAway::lines() const {
    return {line1.get(), line2.get(), line3.get(), line4.get(), line5.get(), line6.get()};
}

// While the rewards tutorial runs, closing works only at positions 101 and 60, and the tutorial is
// told before anything moves.
void ActivitesAway::AwayWeGo() {
    if (rewardsTutorial::running()) {
        if (!rewardsTutorial::runningAt({101, 60})) return;
        if (StartTutorial* tutorial = rewardsTutorial::get()) tutorial->tutorialPositions(0);
    }
    hideLines();
    fire(Title.get(), "Out");
    fire(pen.get(), "Out");
    // The wait leaves the exit animations time to play; switching the canvas off now would cut
    // them short.
    invoke("disableAll", disableDelay, [this] { disableAll(); });
    awayWeGoExtra();
}

void ActivitesAway::awayWeGoExtra() {
    if (translateAcitivtesListS) {
        translateAcitivtesListS->cancelShowHideAttentionToDaily();
        translateAcitivtesListS->setOutAnim();
    }
    fire(trophy_getXpOnClick_NOFF.get(), "out");
    fire(DayShow_NOFF.get(), "out");
    playSfx(sfx::click);
    // A repeated press restarts the slide sound's timer, so it does not sound twice.
    cancelInvoke("delayedSfx");
    invoke("delayedSfx", sfxDelay, [this] { delayedSfx(); });
    if (HandTutorialOld) HandTutorialOld->setActive(false);
}

void ActivitesAway::hideLines() {
    for (engine::GameObject* line : lines())
        fire(line, "Hide");
}

void ActivitesAway::delayedSfx() {
    playSfx(sfx::SlideSfx);
}

// The button stays as it is during the tutorial, so the list is not reopened out of turn.
void ActivitesAway::disableAll() {
    if (Activitesbutton && !rewardsTutorial::running()) Activitesbutton->setInteractable(true);
    if (CanvasEnable) CanvasEnable->setActive(false);
    if (pen) pen->setActive(false);
}

void ActivitesAway::puzzleHide() {
    hideLines();
    fire(pen.get(), "Out");
    disableAll();
}

} // namespace paw
