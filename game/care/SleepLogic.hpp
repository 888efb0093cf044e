#pragma once

#include "engine/Component.hpp"

namespace paw {

// The bedroom's blanket and sleeping mask.
class SleepLogic : public engine::Component {
public:
    static constexpr int blanketShelf = 1;
    static constexpr int maskShelf = 0;

    // The shelf of blankets or of masks.
    void onBtnClickCallSelector_BLANKET();
    void onBtnClickCallSelector_MASK();

    // Called by the shop.
    // TODO(care): not built yet
    void setItemMask(int /*item*/) {}
    // TODO(care): not built yet
    void setItemBlanket(int /*item*/) {}
    // TODO(care): not built yet
    void setItemMaskOnStart(int /*item*/) {}
    // TODO(care): not built yet
    void setItemBlanketOnStart(int /*item*/) {}
    // The snoring while the pet sleeps.
    // TODO(care): not built yet
    void startSnoring() {}
    // TODO(care): not built yet
    void stopsnoring() {}
};

} // namespace paw
