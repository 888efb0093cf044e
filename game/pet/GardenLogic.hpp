#pragma once

#include "engine/Component.hpp"

namespace paw {

// The garden's introduction sequence and its modes.
class GardenLogic : public engine::Component {
public:
    // True while the player places sprinklers: only then can they be picked up and dragged.
    // TODO(pet): not built yet
    static inline bool moveSprinkler = false;

    // TODO(pet): not built yet
    bool isMovieRunning() const { return false; }
    // TODO(pet): not built yet
    void onFlowerBtnClick() {}
    // TODO(pet): not built yet
    void onButBtnClick() {}
    // TODO(pet): not built yet
    void onFertBtnClick() {}
    // TODO(pet): not built yet
    void onGardenToolsClick() {}

    // Called by the shop.
    // TODO(pet): not built yet
    void activateBoughtFlower(int /*item*/) {}
    // TODO(pet): not built yet
    void activateBoughtBut(int /*item*/) {}
    // TODO(pet): not built yet
    void onFertClicked(int /*item*/) {}
    // TODO(pet): not built yet
    void onExtraItemSelect(int /*item*/) {}
    // TODO(pet): not built yet
    void onCancelGamesCall() {}
    // The garden's preset flowers before the first harvest.
    // TODO(pet): not built yet
    void createRandomFlowers() {}
};

} // namespace paw
