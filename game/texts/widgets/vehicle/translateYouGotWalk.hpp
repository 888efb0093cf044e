#pragma once

#include "game/texts/widgets/rewards/translateYouGotCoins.hpp"

namespace paw {

// The coins-won window after a rewarded ad of the walk; it shows the coins as the coins-won window
// does.
class translateYouGotWalk : public translateYouGotCoins {};

} // namespace paw
