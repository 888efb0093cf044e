/*
 * Turns a press on the head collider into a reaction of the pet, with a counter that brings the
 * bulb on each third press that counts. A press counts only while the hub allows reactions and the
 * body handler reports that it can react.
 */
#include "game/pet/touch/headReactionS.hpp"

#include "engine/objects/World.hpp"
#include "game/core/behaviours/input/TouchPoint.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/touch/bodyReaction.hpp"
#include "game/pet/touch/ideaLogic.hpp"
#include "game/pet/touch/petTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

void headReactionS::onMouseDown() {
    if (!world().input().getMouseButtonDown(0)) return;
    if (!petTouch::tagged(touchPoint::hit(), petTouch::headTag) || !ReturnInfo::canReact) return;
    // A head tap while a petting segment still runs is not counted.
    if (!bodyReactionS || !bodyReactionS->canReact()) return;
    // The count is compared before it is raised: presses find 0, 1 and 2, so the third one
    // matches, resets the count and shows the bulb. That press still plays the head reaction
    // below.
    if (tapCount++ == tapsForBulb) {
        tapCount = 0;
        showBulb();
    }
    if (callVideoReaction) callVideoReaction->headReaction();
    petTouch::shake(animyHead.get());
}

void headReactionS::showBulb() {
    if (!bulbLight) return;
    bulbLight->setActive(true);
    if (auto* idea = bulbLight->getComponent<ideaLogic>()) idea->comeIn();
}

} // namespace paw
