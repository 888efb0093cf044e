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
class foodLogic;
class kitchenLogic;

// The bowl's food counter: the 50th piece that lands ends the meal.
class countFood : public engine::Component {
public:
    static constexpr std::string_view pieceTag = "foodDrop";
    static constexpr int mealPieces = 50;
    static constexpr float cleanUpDelay = 1;
    // The tutorial's steps while the bowl fills, and the count each one waits for.
    static constexpr int firstStep = 24, secondStep = 25, lastStep = 26;
    static constexpr int firstCount = 16, secondCount = 33;

    // ---- set in the scene ----
    engine::Ref<engine::Transform> foodCopyFoods;
    engine::Ref<engine::GameObject> food1, food2, foodBagParent, bowl;
    engine::Ref<engine::Animator> foodBag, bowlAnimator;
    std::string bravoDoneAudio{sfx::bravoDone};
    engine::Ref<foodLogic> foodLogicScript;
    engine::Ref<kitchenLogic> kitchenLogicS;
    engine::Ref<catoJumpAndGhostWall> catoJumpGwallScript;
    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;

    int countFoodInt = 0;
    bool sayOnce = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void sayMoreFood();
    void setActiveOffAllObjects();

private:
    void endMeal();
    void commonTail();
    void removePieces();
};

} // namespace paw
