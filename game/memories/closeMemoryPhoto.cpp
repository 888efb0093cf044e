/*
 * Asks the tutorial gate first and then closes the photo window by firing "Out" on its animator,
 * if there is one.
 */
#include "game/memories/closeMemoryPhoto.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/memories/TutorialClose.hpp"

namespace paw {

void closeMemoryPhoto::closeMemoryOnClick() {
    if (!tutorialAllowsClose(tutorialCloseStep)) return;
    if (auto* animator = backMemPhoto ? backMemPhoto->getComponent<engine::Animator>() : nullptr)
        animator->setTrigger("Out");
}

} // namespace paw
