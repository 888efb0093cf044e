#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

class DogPlayLogic;
class MainButtonsLogic;

// The bathroom's tooth brush, shower, flea spray and tick hunt.
class bathroomLogic : public engine::Component {
public:
    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<MainButtonsLogic> mainBtnsLogic;

    // Only the pet's care loop so far, with the hub's relays so the back arrow ends it.
    // TODO(care): not built yet
    void onToothClicked();
    // TODO(care): not built yet
    void onShowerBtnClicked();
    // TODO(care): not built yet
    void onFleaBtnClicked();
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
