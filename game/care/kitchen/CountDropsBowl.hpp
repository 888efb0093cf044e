/*
 * Sets the drop totals, tutorial steps and delays for the water bowl, with the scene links its
 * ending works on.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/core/effects/ClipNames.hpp"

#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Transform;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class catoJumpAndGhostWall;
class kitchenLogic;
class waterDrinkLogic;

// The bowl's water counter: the 57th drop that lands ends the drink.
class CountDropsBowl : public engine::Component {
public:
    static constexpr std::string_view dropTag = "waterDropBowl";
    static constexpr int drinkDrops = 57;
    // Both delays run from the end of the drink, so the objects are put away at 1 and the drops
    // destroyed at 3.
    static constexpr float cleanUpDelay = 1;
    static constexpr float dropsGoneDelay = 3;
    static constexpr int firstStep = 53, secondStep = 54, lastStep = 55;
    // Running totals, not counts per step: after the first 20 drops, 25 more reach 45 and another
    // 12 reach 57.
    static constexpr int firstCount = 20, secondCount = 45;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> cup, bowl, cupDrop;
    engine::Ref<engine::Animator> cupAnimator, bowlAnimator;
    engine::Ref<engine::Transform> parentWater;
    std::string bravoDoneAudio{sfx::bravoDone};
    engine::Ref<waterDrinkLogic> waterDrinkLogicS;
    engine::Ref<kitchenLogic> kitchenLogicS;
    engine::Ref<catoJumpAndGhostWall> catoJumpGwallScript;
    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;

    int countWater = 0;
    // Set when the drink ends and cleared by setActiveOffAllObjects; while set,
    // callDogSayMoreWater stays silent.
    bool sayOnce = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void callDogSayMoreWater();
    void setActiveOffAllObjects();

private:
    void endDrink();
};

} // namespace paw
