#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>

namespace paw {

namespace {
constexpr std::array<std::string_view, 2> kBreeds{breeds::borderCollie, breeds::shibaInu};
// From this level on a pet is old enough to stay with its owner.
constexpr int kShelterSparesLevel = 20;
constexpr std::string_view kDailyClaimed = "DailyClaimed"; // + level, save file
constexpr std::string_view kDailySpin = "dailySpin";       // save file
// From this level on a level's reward may be claimed up to three times.
constexpr int kRepeatClaimLevel = 16;
constexpr int kRepeatClaims = 3;
} // namespace

void ReturnInfo::shelterXpAmountCatchRemove() {
    platform::PreferenceStore& store = device::preferences();
    if (store.getInt(keys::sheltTookA, 0) != 0) return;
    for (std::string_view breed : kBreeds) {
        const int xp = getXpForBreed(breed);
        if (getcurrentlevel(xp) >= kShelterSparesLevel) continue;
        E3saveInt(keys::forBreed(keys::shelterxp, breed), xp);
        E3saveInt(keys::forBreed(keys::shelterxpBreed, breed), 1);
        E3saveInt(keys::forBreed(keys::currentxp, breed), 0);
    }
    store.setInt(keys::sheltTookA, 1);
    store.save();
}

void ReturnInfo::restoreShelterXpAmount() {
    platform::PreferenceStore& store = device::preferences();
    store.setInt(keys::sheltTookA, 0);
    store.save();
    for (std::string_view breed : kBreeds) {
        const std::string held = keys::forBreed(keys::shelterxpBreed, breed);
        if (E3getInt(held, 0) != 1) continue;
        E3saveInt(held, 0);
        // What the pet earned while away stays earned: the fine buys the old XP back on top.
        E3saveInt(keys::forBreed(keys::currentxp, breed),
                  getXpForBreed(breed) + E3getInt(keys::forBreed(keys::shelterxp, breed), 0));
    }
}

void ReturnInfo::setHasClaimedRewardForLevel(int level) {
    const std::string key = keys::numbered(kDailyClaimed, level);
    E3saveInt(key, E3getInt(key, 0) + 1);
}

bool ReturnInfo::hasClaimedRewardForLevel(int level) {
    const int claimed = E3getInt(keys::numbered(kDailyClaimed, level), 0);
    if (level < kRepeatClaimLevel) return claimed == 1;
    return claimed >= 1 && claimed <= kRepeatClaims;
}

void ReturnInfo::setDailyReward(int value) {
    E3saveInt(kDailySpin, value);
}

int ReturnInfo::doIhaveDailyReward() {
    return E3getInt(kDailySpin, 0);
}

void ReturnInfo::saveOpenMemoriesTrue() {
    device::preferences().setInt(keys::newmem, 1);
}

void ReturnInfo::saveOpenMemoriesFalse() {
    device::preferences().setInt(keys::newmem, 0);
}

bool ReturnInfo::getNewMemory() {
    return device::preferences().getInt(keys::newmem, 0) == 1;
}

} // namespace paw
