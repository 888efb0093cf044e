#pragma once

#include <string>

namespace paw::scenes::home {

// The picture of apparel model `number` (1-based) of a slot (ItemBuyWithCoins::Slot), the same on
// the pet and on its card in the apparel shop.
std::string apparelPicture(int slot, int number);

} // namespace paw::scenes::home
