#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

class DogPlayLogic;
class MainButtonsLogic;

// The kitchen's food and water bowls.
class kitchenLogic : public engine::Component {
public:
    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;

    // Only the pet's waiting at the bowl so far, with the hub's relay so the back arrow ends it.
    // TODO(care): not built yet
    void onFoodBtnClick();
    // TODO(care): not built yet
    void onWaterBtnClick();
    // TODO(care): not built yet
    void stopAllGames() {}
};

} // namespace paw
