#pragma once

#include "engine/Component.hpp"

namespace paw {

// The player's own room: colours, building and toys.
class YourRoomLogic : public engine::Component {
public:
    // TODO(pet): not built yet
    void onColorBtnClick() {}
    // TODO(pet): not built yet
    void onBuildBtnClick() {}
    // TODO(pet): not built yet
    void onToyBtnClick() {}

    // Called by the shop.
    // TODO(pet): not built yet
    void onItemSelectorActivateToy(int /*item*/) {}
    // TODO(pet): not built yet
    void onItemSelectorBuildHouse(int /*item*/) {}
    // TODO(pet): not built yet
    void onLeftBuildSelect() {}
    // TODO(pet): not built yet
    void onRightBuildSelect() {}
};

} // namespace paw
