#pragma once

#include "engine/Component.hpp"

namespace paw {

// The bathroom's tooth brush, shower, flea spray and tick hunt.
class bathroomLogic : public engine::Component {
public:
    // TODO(care): not built yet
    void onToothClicked() {}
    // TODO(care): not built yet
    void onShowerBtnClicked() {}
    // TODO(care): not built yet
    void onFleaBtnClicked() {}
    // TODO(care): not built yet
    void onTickBtnClicked() {}
    // TODO(care): not built yet
    void cancelAllInvokeForReal() {}

    // Called by the shop.
    // TODO(care): not built yet
    void setItemColorAndStuff(int /*item*/) {}
    // TODO(care): not built yet
    void hideSelector() {}
};

} // namespace paw
