#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class BalancedDietLogic;
class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class SelectItemsLogic;
class btnInstructionPet;
class dropItemsLogic;
class foodLogic;
class statsLogic;
class tutorialLogic;
class waterDrinkLogic;

// The kitchen's food and water activities: the shelf, the box or cup the items fall into, the bag
// or jug the player pours with, and at the end the gains or, when cancelled, the items given back.
class kitchenLogic : public engine::Component {
public:
    static constexpr int foodStore = 3, drinkStore = 2;
    static constexpr int defaultFood = 60, defaultDrink = 40;
    // A need at this level or above refuses its button: the pet is not hungry or thirsty.
    static constexpr int fullNeed = 95;
    static constexpr float helpHandDelay = 2.5f;
    static constexpr float backDelay = 0.5f;
    static constexpr float setOffDelay = 0.5f;

    // ---- set in the scene ----
    float delayToCall = 0.5f;
    engine::Ref<engine::Animator> foodBagSetItemsIn, waterCupSetItemsIn, bowlMain;
    engine::Ref<engine::GameObject> touchLayerFirstFood, touchLayerFirstWater;
    engine::Ref<foodLogic> foodLogicS;
    engine::Ref<waterDrinkLogic> waterDrinkLogicS;
    engine::Ref<dropItemsLogic> dropItemsLogicS;
    engine::Ref<SelectItemsLogic> selectItemsLogic;
    engine::Ref<btnInstructionPet> btnInstructions;
    engine::Ref<tutorialLogic> tutorialLogicS;
    engine::Ref<statsLogic> statsLogicS;
    engine::Ref<BalancedDietLogic> balancedDietLogic;
    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;

    int foodOrWater = 0;
    bool gameStopFood = false, gameStopWater = false;
    bool addedItems = false;

    void onFoodBtnClick();
    void onWaterBtnClick();
    void onFoodBtnClickRandomEvents();
    void onTouchLayerFirst();
    void onAtLeastOneItemAdded();
    void goAwayNow();
    void comeBackNow();
    void goAwayNowWater();
    void comeBackNowWater();
    void cancelAllInvokes();
    void stopFoodGameFromFoodLogic();
    void stopWaterGameFromWaterLogic();
    void oneEndGameSetStats();
    void stopAllGames();
    void hideBowl();
    void showHideHelp(bool show, int foodWater);
    void requiredReferences(engine::RequiredReferences& needs) const override;

private:
    bool refuseWhenFull(int need);
    void startActivity();
    void presentItemsChoiceFood();
    void presentItemsChoiceWater();
    void openDropArea();
    void setTriggerInOnClick();
    void scheduleHelpHand();
    void showHelpHand();
    void delayedBack();
    void goAway(engine::Animator& box, bool outAllowed);
    void comeBack(engine::Animator& box, bool stopped);
    void stopGame(engine::Animator& box, const char* timer);
    bool waterCupReseted() const;
};

} // namespace paw
