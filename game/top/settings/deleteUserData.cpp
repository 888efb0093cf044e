/*
 * Counts presses and starts over at zero each time the confirmation opens.
 */
#include "game/top/settings/deleteUserData.hpp"

namespace paw {

void deleteUserData::callOnClickFirst() {
    if (++clickCount <= pressesBeforeConfirmation) return;
    clickCount = 0;
    if (confirmDo) confirmDo->setActive(true);
}

} // namespace paw
