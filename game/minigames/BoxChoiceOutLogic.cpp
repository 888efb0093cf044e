#include "game/minigames/BoxChoiceOutLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"

namespace paw {

void BoxChoiceOutLogic::activateOverTime() {
    // A box put away has let go of its opening, though its animator reads so only once enabled.
    if (gameObject().activeInHierarchy() && choiceAnimy && choiceAnimy->getBool("open")) {
        choiceAnimy->setTrigger("restart");
        return;
    }
    gameObject().setActive(true);
    if (choiceAnimy) choiceAnimy->setBool("open", true);
    invoke("choiceActivate", choicesDelay, [this] {
        if (choicePopOut) choicePopOut->setActive(true);
    });
}

} // namespace paw
