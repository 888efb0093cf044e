/*
 * Turns each chosen item into a falling body and records it for the end of the activity.
 * dropThisItem copies the prefab under itemsParent, and the freeze and delete methods work on that
 * parent's children instead of a list of bodies. The item ids are kept apart in itemHolderList, so
 * the daily bonus check can still read them once the bodies are gone.
 */
#include "game/care/kitchen/dropItemsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/BalancedDietLogic.hpp"

namespace paw {

void dropItemsLogic::start() {
    // Without a dropPlace the component's own position serves; either way z is replaced by dropZ.
    const engine::Vector3 at = dropPlace ? dropPlace->position() : transform().position();
    originalPosition = {at.x, at.y, dropZ};
}

void dropItemsLogic::onEnable() {
    countAddItemsTutorial = 0;
}

int dropItemsLogic::getItemSize(int item) {
    switch (item) {
    case 40:
    case 61:
    case 66:
        return 40;
    case 42:
    case 43:
        return 45;
    case 44:
    case 104:
        return 35;
    case 45:
        return 50;
    case 63:
        return 55;
    case 86:
        return 60;
    case 124:
        return 80;
    default:
        return 30;
    }
}

void dropItemsLogic::dropThisItem(int item, int /*store*/) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!objectToCopy || !hub) return;
    engine::GameObject& copy = world().instantiate(objectToCopy, itemsParent.get());
    if (auto* sprite = copy.getComponent<engine::SpriteRenderer>())
        sprite->setSprite("Items/" + ReturnInfo::getItemImgName(item));
    // Item 63 gives 55 and so a scale of {55, 55, 1}; an id not listed gets 30.
    const auto size = static_cast<float>(getItemSize(item));
    copy.transform().setLocalScale({size, size, 1});
    copy.transform().setPosition(originalPosition);
    hub->countStatsForItems(item);
    itemHolderList.push_back(item);
    ++countAddItemsTutorial;
    // Outside the tutorial each item notifies the kitchen. During it the equality lets just one
    // count through: 1 and 2 pass silently, 3 notifies, and 4 is silent again.
    if (kitchenLogicS && (!DogPlayLogic::tutorialRunning || countAddItemsTutorial == tutorialItemsToGo))
        kitchenLogicS->onAtLeastOneItemAdded();
    if (auto* body = copy.getComponent<engine::Rigidbody2D>()) {
        body->setSimulated(true);
        body->addForce({0, -force}, engine::ForceMode2D::Impulse);
    }
    if (balancedDietLogicS && balancedDietLogicS->gameObject().activeInHierarchy())
        balancedDietLogicS->countItemDropped(item);
}

void dropItemsLogic::deleteAllItemsDropped() {
    if (!itemsParent) return;
    for (size_t i = 0; i < itemsParent->childCount(); ++i)
        world().destroy(itemsParent->getChild(i)->gameObject());
}

// Freezing switches the whole objects off, not just their physics.
void dropItemsLogic::freezeUnFreezeAllItemsDropped(bool active) {
    if (!itemsParent) return;
    for (size_t i = 0; i < itemsParent->childCount(); ++i)
        itemsParent->getChild(i)->gameObject().setActive(active);
}

void dropItemsLogic::onDogReactionFoodDrinkCheckBonus() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->checkForSpecDailyBonus()) return;
    for (int item : itemHolderList)
        hub->checkIfDailyBonusFoodDrinkDone(item);
    itemHolderList.clear();
}

} // namespace paw
