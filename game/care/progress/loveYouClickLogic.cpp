#include "game/care/progress/loveYouClickLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "game/care/progress/ProgressBar.hpp"

namespace paw {

void loveYouClickLogic::onCLickHeart() {
    // The "click" state ends by hiding the heart: each showing gives one tap.
    if (tapped_) return;
    tapped_ = true;
    heartAnimator->setTrigger("click");
    giveXpScript->addToProgress(setGive);
}

} // namespace paw
