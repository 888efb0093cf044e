/*
 * Lets the pet react again, then triggers the window's exit if its animator is set.
 */
#include "game/rewards/photos/CloseWindowShare.hpp"

#include "engine/animation/Animator.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void CloseWindowShare::onCloseShareWindowCLick() {
    ReturnInfo::canReact = true;
    if (shareWindow) shareWindow->setTrigger("out");
}

} // namespace paw
