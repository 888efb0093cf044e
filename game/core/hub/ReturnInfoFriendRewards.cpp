/*
 * Tracks the rewards earned through friends, from a friend's arrival to the claim.
 * friendRewardsHolder maps each friend id to that friend's number, where 0 means the reward is
 * taken, and a separately saved counter tells the meter how many wait. A claim reads the number of
 * the first waiting friend, turns it into coins or an item, then counts down; counting down first
 * would zero the entry that the number comes from.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr int kCoins = 1;
constexpr int kCoinsByFriend[] = {100, 150, 200};
constexpr int kLaterCoins = 250;
// The fourth and fifth friends bring an item the player has none of; else coins.
constexpr int kFourthItem = 1011, kFifthItem = 1009;

// The first friend, in the order they came, whose reward was not taken yet.
template <class Holder> auto firstWaiting(Holder& holder) {
    return std::ranges::find_if(holder, [](const auto& entry) { return entry.second != 0; });
}

void saveHolder(const ReturnInfo::StringIntMap& holder) {
    device::saveFile().saveStringIntMap(keys::friendRewardsHolder, holder);
}
} // namespace

// The friend's number picks the reward: 2 gives 150 coins, 4 gives one item 1011 while its stock
// is zero or less, and 6 gives 250 coins. Zero or below gives an empty reward.
ReturnInfo::FriendReward ReturnInfo::getFriendsRewardValue(int n) {
    if (n <= 0) return {};
    if (n <= 3) return {kCoins, kCoinsByFriend[n - 1]};
    if (n == 4 || n == 5) {
        const int item = n == 4 ? kFourthItem : kFifthItem;
        if (itemStockGetStatic(item) <= 0) return {item, 1};
    }
    return {kCoins, kLaterCoins};
}

int ReturnInfo::friendsMeter_GetfriendsMeterToClaim_Int() {
    return E3getInt(keys::friendsMeterFriendsReward, 0);
}

void ReturnInfo::friendsMeter_SetNewFriendRewards_Int(const std::string& friendId, int n) {
    if (auto known = friendRewardsHolder.find(friendId); known != friendRewardsHolder.end()) {
        known->second = 0;
    } else {
        friendRewardsHolder.insert_or_assign(friendId, n);
        E3saveInt(keys::friendsMeterFriendsReward, friendsMeter_GetfriendsMeterToClaim_Int() + 1);
    }
    saveHolder(friendRewardsHolder);
}

// Falls back to 1 when no entry waits, so the result is a number that getFriendsRewardValue can
// price.
int ReturnInfo::friendsMeter_ClaimFriendsRewards_Int() const {
    const auto waiting = firstWaiting(friendRewardsHolder);
    return waiting == friendRewardsHolder.end() ? 1 : waiting->second;
}

void ReturnInfo::claimFriendsRewardCountDown() {
    const auto waiting = firstWaiting(friendRewardsHolder);
    if (waiting != friendRewardsHolder.end()) waiting->second = 0;
    ++friendRewardsTaken;
    // The floor of 0 keeps the meter from going negative when nothing was waiting.
    E3saveInt(keys::friendsMeterFriendsReward, std::max(0, friendsMeter_GetfriendsMeterToClaim_Int() - 1));
    saveHolder(friendRewardsHolder);
}

void ReturnInfo::clearFriendRewardsHolderForTesting() {
    friendRewardsHolder.clear();
    saveHolder(friendRewardsHolder);
}

} // namespace paw
