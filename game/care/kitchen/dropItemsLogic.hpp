#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <vector>

namespace paw {

class BalancedDietLogic;
class kitchenLogic;

// The drop area over the food box or drink cup: each item taken from the shelf falls in as a
// body and hands its two need gains over to the pending gains.
class dropItemsLogic : public engine::Component {
public:
    static constexpr float dropZ = 10;
    // The kitchen hears of the tutorial's items only once the third is in.
    static constexpr int tutorialItemsToGo = 3;

    // ---- set in the scene ----
    engine::Prefab objectToCopy;
    engine::Ref<engine::Transform> itemsParent;
    engine::Ref<engine::Transform> dropPlace; // where items appear
    float force = 0;
    engine::Ref<BalancedDietLogic> balancedDietLogicS;
    engine::Ref<kitchenLogic> kitchenLogicS;

    engine::Vector3 originalPosition;
    std::vector<int> itemHolderList;
    int countAddItemsTutorial = 0;

    void start() override;
    void onEnable() override;

    void dropThisItem(int item, int store);
    void deleteAllItemsDropped();
    void freezeUnFreezeAllItemsDropped(bool active);
    void onDogReactionFoodDrinkCheckBonus();
    static int getItemSize(int item);
};

} // namespace paw
