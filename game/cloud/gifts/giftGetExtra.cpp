/*
 * Counts taps; the one that reaches tapsToShow activates animy and restarts the count.
 */
#include "game/cloud/gifts/giftGetExtra.hpp"

namespace paw {

void giftGetExtra::onTap() {
    if (++clicky < tapsToShow) return;
    clicky = 0;
    if (animy) animy->setActive(true);
}

} // namespace paw
