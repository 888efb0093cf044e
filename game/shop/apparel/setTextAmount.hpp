#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Writes the price of the apparel card on the same object (or the price's card, its parent) into
// the same object's text.
class setTextAmount : public engine::Component {
public:
    int priceItem = 0;

    // After every start of the frame, so the card has set its price whichever started first.
    void lateUpdate() override;

private:
    bool shown_ = false;
};

} // namespace paw
