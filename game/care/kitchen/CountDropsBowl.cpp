/*
 * Counts the drops that land in the bowl and ends the drink when enough are in. Outside the
 * tutorial the total alone decides; during it, the total also moves the tutorial on at three
 * steps. endDrink stops the water game, then leaves two delayed jobs: one puts the objects away
 * and rearms the counter, the other destroys the drops.
 */
#include "game/care/kitchen/CountDropsBowl.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/care/kitchen/KitchenTutorial.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/care/kitchen/waterDrinkLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <vector>

namespace paw {

void CountDropsBowl::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("catoJumpGwallScript", catoJumpGwallScript);
    needs.need("waterDrinkLogicS", waterDrinkLogicS);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("dogPlayLogic", dogPlayLogic);
    needs.need("cupAnimator", cupAnimator);
    needs.need("bowlAnimator", bowlAnimator);
    needs.need("parentWater", parentWater);
}

void CountDropsBowl::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != dropTag) return;
    if (!DogPlayLogic::tutorialRunning) {
        // The count rises even after the end; sayOnce keeps late drops from ending the drink
        // again.
        if (++countWater >= drinkDrops && !sayOnce) endDrink();
        return;
    }
    // Read once per drop, so a single drop moves the tutorial on by one step at most, even though
    // advance may change the position.
    const int step = kitchenTutorial::step();
    // Drops landing before the first water step are not counted.
    if (step < firstStep) return;
    ++countWater;
    if (step == firstStep && countWater >= firstCount) kitchenTutorial::advance();
    if (step == secondStep && countWater >= secondCount) kitchenTutorial::advance();
    if (step == lastStep && countWater >= drinkDrops) {
        if (!sayOnce) endDrink();
        kitchenTutorial::advance();
    }
}

void CountDropsBowl::endDrink() {
    sayOnce = true;
    waterDrinkLogicS->stopToucheBool();
    if (kitchenLogicS) {
        kitchenLogicS->cancelAllInvokes();
        kitchenLogicS->stopWaterGameFromWaterLogic();
        kitchenLogicS->oneEndGameSetStats();
    }
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(bravoDoneAudio, 1);
    waterDrinkLogicS->stopAllInvokes();
    catoJumpGwallScript->findCorrectActivePet();
    dogReactsToTalk->saywatergameendsay();
    dogPlayLogic->stopLoopingVideoAndGoToWaterR();
    countWater = 0;
    waterDrinkLogicS->cancelInvoke();
    cupAnimator->setTrigger("Out");
    bowlAnimator->setTrigger("Out");
    // The drops are listed now and destroyed later, so drops poured in the meantime are not in the
    // list. Each is tested again because it may be gone by then.
    std::vector<engine::Ref<engine::GameObject>> drops;
    if (parentWater)
        for (size_t i = 0; i < parentWater->childCount(); ++i)
            drops.emplace_back(&parentWater->getChild(i)->gameObject());
    invoke("removeDrops", dropsGoneDelay, [this, drops] {
        for (const auto& drop : drops)
            if (drop) world().destroy(*drop);
    });
    invoke("setActiveOffAllObjects", cleanUpDelay, [this] { setActiveOffAllObjects(); });
}

void CountDropsBowl::callDogSayMoreWater() {
    if (!sayOnce && dogReactsToTalk) dogReactsToTalk->saywatergamemoresay();
}

void CountDropsBowl::setActiveOffAllObjects() {
    for (auto* object : {cup.get(), bowl.get(), cupDrop.get()})
        if (object) object->setActive(false);
    parentWater->gameObject().setActive(false);
    countWater = 0;
    // Rearmed only here, not in endDrink, so drops still falling during the delay cannot start a
    // second ending.
    sayOnce = false;
    gameObject().setActive(false);
}

} // namespace paw
