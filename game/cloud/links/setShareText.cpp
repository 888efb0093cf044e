/*
 * Writes the card's three lines once at start, so XP gained later does not change a card already
 * on screen.
 */
#include "game/cloud/links/setShareText.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <string>

namespace paw {

void setShareText::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!setText || !hub) return;
    setText->setText(hub->returnBreedOfficialName() + "\n" + hub->returnBreedName() + "\n" +
                     std::to_string(hub->getCurrentXpInt()) + " Xp");
}

} // namespace paw
