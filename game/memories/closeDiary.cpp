/*
 * Both buttons share one path and differ only in the tutorial step they pass; once the gate
 * agrees, the window's animator gets the "Out" trigger.
 */
#include "game/memories/closeDiary.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/memories/TutorialClose.hpp"

namespace paw {

void closeDiary::closeDiaryOnClick() {
    closeAt(tutorialDiaryStep);
}

void closeDiary::closeFactsOnClick() {
    closeAt(tutorialFactsStep);
}

void closeDiary::closeAt(int tutorialStep) {
    if (!tutorialAllowsClose(tutorialStep)) return;
    if (auto* animator = Diary ? Diary->getComponent<engine::Animator>() : nullptr)
        animator->setTrigger("Out");
}

} // namespace paw
