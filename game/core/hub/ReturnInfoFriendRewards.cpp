#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

namespace {
constexpr int kCoins = 1;
constexpr int kCoinsByFriend[] = {100, 150, 200};
constexpr int kLaterCoins = 250;
// The fourth and fifth friends bring an item the player has none of; else coins.
constexpr int kFourthItem = 1011, kFifthItem = 1009;
} // namespace

ReturnInfo::FriendReward ReturnInfo::getFriendsRewardValue(int n) {
    if (n <= 0) return {};
    if (n <= 3) return {kCoins, kCoinsByFriend[n - 1]};
    if (n == 4 || n == 5) {
        const int item = n == 4 ? kFourthItem : kFifthItem;
        if (itemStockGetStatic(item) <= 0) return {item, 1};
    }
    return {kCoins, kLaterCoins};
}

} // namespace paw
