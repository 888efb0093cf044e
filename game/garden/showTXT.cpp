/*
 * Clears all four entry triggers before setting the requested one, so an earlier request still
 * waiting can't play as well.
 */
#include "game/garden/showTXT.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"

namespace paw {

void showTXT::showText(std::string setThis, std::string_view animation) {
    if (animator) {
        for (std::string_view t : {"A", "B", "C", "D"})
            animator->resetTrigger(t);
        animator->setTrigger(animation);
    }
    if (text) text->setText(std::move(setThis));
}

} // namespace paw
