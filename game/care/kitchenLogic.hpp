#pragma once

#include "engine/Component.hpp"

namespace paw {

// The kitchen's food and water bowls.
class kitchenLogic : public engine::Component {
public:
    // TODO(care): not built yet
    void onFoodBtnClick() {}
    // TODO(care): not built yet
    void onWaterBtnClick() {}
    // TODO(care): not built yet
    void stopAllGames() {}
};

} // namespace paw
