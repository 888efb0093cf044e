/*
 * Maps a slot and a model number to the path of the picture.
 */
#include "scenes/home/pet/ApparelPictures.hpp"

#include "game/shop/apparel/ItemBuyWithCoins.hpp"

namespace paw::scenes::home {

// Glasses with number 3 give "Apparel/glasses3". Any slot other than glasses and pets counts as a
// hat, and the number is used unchecked.
std::string apparelPicture(int slot, int number) {
    const char* kind = slot == ItemBuyWithCoins::glasses ? "glasses"
                       : slot == ItemBuyWithCoins::pets  ? "pet"
                                                         : "hat";
    return std::string("Apparel/") + kind + std::to_string(number);
}

} // namespace paw::scenes::home
