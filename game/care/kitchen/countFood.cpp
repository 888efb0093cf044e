/*
 * Counts the food pieces that land in the bowl and ends the meal when enough are in. In the
 * tutorial the running total also moves three steps on. Both paths end through endMeal and then
 * commonTail, which plays the closing sound and schedules the clean-up that rearms the counter.
 */
#include "game/care/kitchen/countFood.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/care/kitchen/KitchenTutorial.hpp"
#include "game/care/kitchen/foodLogic.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

void countFood::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("catoJumpGwallScript", catoJumpGwallScript);
    needs.need("kitchenLogicS", kitchenLogicS);
    needs.need("foodLogicScript", foodLogicScript);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("bowlAnimator", bowlAnimator);
    needs.need("dogPlayLogic", dogPlayLogic);
}

void countFood::onEnable() {
    countFoodInt = 0;
}

void countFood::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != pieceTag) return;
    if (!DogPlayLogic::tutorialRunning) {
        // Further pieces still raise the count, but sayOnce lets only one of them end the meal
        // until the clean-up.
        if (++countFoodInt >= mealPieces && !sayOnce) {
            endMeal();
            removePieces();
            commonTail();
        }
        return;
    }
    const int step = kitchenTutorial::step();
    if (step < firstStep) return;
    ++countFoodInt;
    if (step == firstStep && countFoodInt >= firstCount) kitchenTutorial::advance();
    if (step == secondStep && countFoodInt >= secondCount) kitchenTutorial::advance();
    // Here the pieces stay in the bowl until the delayed clean-up, whereas the path above removes
    // them at once.
    if (step == lastStep && countFoodInt >= mealPieces) {
        kitchenTutorial::advance();
        if (!sayOnce) {
            endMeal();
            commonTail();
        }
    }
}

void countFood::endMeal() {
    sayOnce = true;
    kitchenLogicS->cancelAllInvokes();
    foodLogicScript->cancelTouchFood();
    if (kitchenLogicS) {
        kitchenLogicS->stopFoodGameFromFoodLogic();
        kitchenLogicS->oneEndGameSetStats();
    }
    catoJumpGwallScript->findCorrectActivePet();
    dogReactsToTalk->foodsayEnd();
    // Back to zero while sayOnce is still set, so pieces landing before the clean-up cannot end
    // the meal again.
    countFoodInt = 0;
    foodLogicScript->stopAllInvokes();
    bowlAnimator->setTrigger("Out");
}

void countFood::commonTail() {
    // Leaves one clean-up pending, timed from the latest call.
    cancelInvoke("setActiveOffAllObjects");
    invoke("setActiveOffAllObjects", cleanUpDelay, [this] { setActiveOffAllObjects(); });
    dogPlayLogic->stopLoopingVideoAndGoToFoodR();
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(bravoDoneAudio, 1);
}

void countFood::removePieces() {
    if (!foodCopyFoods) return;
    // Going forward by index relies on destroy leaving the child list unchanged during the loop;
    // if it shrank at once, every second piece would be skipped.
    for (size_t i = 0; i < foodCopyFoods->childCount(); ++i)
        world().destroy(foodCopyFoods->getChild(i)->gameObject());
}

void countFood::sayMoreFood() {
    if (!sayOnce && dogReactsToTalk) dogReactsToTalk->foodsayMore();
}

void countFood::setActiveOffAllObjects() {
    // Catches the pieces the tutorial path left and those that landed after the end.
    removePieces();
    for (auto* object : {food1.get(), food2.get(), foodBagParent.get(), bowl.get()})
        if (object) object->setActive(false);
    sayOnce = false;
    countFoodInt = 0;
    // Comes last, after the state is reset, so the bowl is ready when it is enabled again.
    gameObject().setActive(false);
}

} // namespace paw
