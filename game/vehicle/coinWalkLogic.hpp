#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

namespace paw::engine {
class Animator;
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class DefaultVehicleValues;

// The walk and vehicle games' coin counter, on "CoinsWalk".
class coinWalkLogic : public engine::Component {
public:
    static constexpr float lerpTime = 0.35f;
    static constexpr float backDelay = 4.1f;

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int countCpass2 = 0;
    };
    // The total the counter shows next.
    static inline engine::StateField<&PerGame::countCpass2> countCpass2;

    // ---- set in the scene ----
    engine::Ref<engine::Text> textToSetCoins;
    engine::Ref<engine::GameObject> centerObject;
    engine::Ref<engine::Animator> animator;
    engine::Ref<DefaultVehicleValues> vehicleValues;

    int currentAmount = 0;
    int endAmount = 0;
    engine::Vector3 startPosition;

    void start() override;

    // The run's coins: those at its start and those picked; the argument is not used.
    void setCoinsText(int ignored);
    void setCoinsTextAllCoinsPass(int amount) { show(amount); }
    void setCoinsTextCupGameJustAmountShow(int amount) { show(amount); }
    void setCoinsTextCupGame(int amount);
    void setCoinsHaveActually();
    void lerpToPosition(int count);
    void saveCoinsOnExitOrEnd() {}

private:
    void show(int amount);
    void lerpToPositionBack();
    static int balance();
};

} // namespace paw
