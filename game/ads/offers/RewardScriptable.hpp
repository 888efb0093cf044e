#pragma once

#include <string>

namespace paw {

// One of the match game's rewards: its picture, how many, and the boost kind it gives.
struct RewardScriptable {
    std::string icon;
    int count = 0;
    int boostType = 0;
};

} // namespace paw
