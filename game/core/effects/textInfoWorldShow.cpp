/*
 * Turns one call into a finished popup: the inherited styleText writes the text and settles the
 * random choices, animate starts the resulting entrance and loop, and showEffectOnce adds the
 * effect. Styling has to come before animating, because animate needs the Look that styleText
 * returns.
 */
#include "game/core/effects/textInfoWorldShow.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

void textInfoWorldShow::showTextWorldPosition(std::string textSet, int animation, int loopAnimation,
                                              float animationSpeed, float readTextPauseSpeedFactor,
                                              int sfxShow, int txtColorFace, int txtColorOut,
                                              const std::string& /*extraPass*/, engine::Vector3 position,
                                              bool /*backingShow*/, int txtMaxSize, float /*scale*/) {
    const Look look = styleText(textHolder.get(), std::move(textSet), animation, loopAnimation, txtColorFace,
                                txtColorOut, txtMaxSize);
    transform().setPosition(position);
    gameObject().setActive(true);
    // The last argument raises the animator's destroy parameter, which goes with a one-off popup.
    if (animator) animate(*animator, look, animationSpeed, readTextPauseSpeedFactor, true);
    showEffectOnce(sfxShow, position);
}

} // namespace paw
