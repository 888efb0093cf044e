/*
 * Writes the hub's coin number into the label, and leaves the text alone without a hub or label.
 */
#include "game/shop/coins/setCoinsAmountOnstart.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <string>

namespace paw {

void setCoinsAmountOnstart::seCoinsText() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (setCoinsText && hub) setCoinsText->setText(std::to_string(hub->getCoinNumber()));
}

} // namespace paw
