#pragma once

#include "game/core/hub/ReturnInfoKeys.hpp"

#include <string>
#include <string_view>

// The daily picture's saved marks, per picture version v and difficulty c.
namespace paw::keys {
inline constexpr std::string_view puzzleVersion = "puzzleVersion";
inline constexpr std::string_view puzzleUrl = "puzzleUrl";
inline constexpr std::string_view puzzleImage = "puzzleImage";
inline constexpr std::string_view newVersion = "newVersion";

// 1 when the picture of version v is on the device.
inline std::string puzzleDownload(int version) {
    return numbered("puzzleDownload", version);
}
// 1 when the doubled reward of version v was taken.
inline std::string puzzleReward(int version) {
    return numbered("puzzleReward", version);
}
// 1 when difficulty c of version v was finished.
inline std::string puzzleRewardMode(int version, int complexity) {
    return puzzleReward(version) + "Mode" + std::to_string(complexity);
}
} // namespace paw::keys
