/*
 * Decides which features, bonus toys and breeds are open, from the player's level, saved purchases
 * and fixed tables of levels and prices. Toys are looked up by name and lead to a feature, whose
 * level then also opens the toy. A daily wait on collecting is measured in server time.
 */
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/BonusToys.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <array>

namespace paw {

namespace {

using F = ReturnInfo::featureLevelUnlocked;

struct FeatureRow {
    F feature;
    int level;
    int price;
};
constexpr std::array<FeatureRow, 7> features{{
    {F::dogTranslator, 4, 500},
    {F::parrotGame, 7, 750},
    {F::fortune, 10, 1250},
    {F::bone1, 14, 7500},
    {F::bone2, 14, 7500},
    {F::catToy1, 18, 5500},
    {F::catToy2, 18, 5500},
}};

const FeatureRow* rowOf(int feature) {
    for (const FeatureRow& row : features)
        if (static_cast<int>(row.feature) == feature) return &row;
    return nullptr;
}

// The name is also the save key that setItemBought writes and isThisBought reads.
struct BonusToy {
    std::string_view name;
    F feature;
};
constexpr std::array<BonusToy, 4> bonusToyFeatures{{
    {bonusToys::bone1, F::bone1},
    {bonusToys::bone2, F::bone2},
    {bonusToys::catToy1, F::catToy1},
    {bonusToys::catToy2, F::catToy2},
}};

const BonusToy* bonusToyOf(std::string_view bonus) {
    for (const BonusToy& toy : bonusToyFeatures)
        if (toy.name == bonus) return &toy;
    return nullptr;
}

// No play reaches this level, so a name that is no bonus toy never opens anything.
constexpr int kNoFeature = 5000;
constexpr int kSecondBreedLevel = 20;
// One day.
constexpr std::int64_t kBoneCatPeriodSeconds = 86400;

} // namespace

int ReturnInfo::featureUnlockLevelAt(int feature) {
    const FeatureRow* row = rowOf(feature);
    // A feature without a row is its own level: 5000 needs level 5000.
    return row ? row->level : feature;
}

int ReturnInfo::getFeatureUnlockCost(int feature) {
    const FeatureRow* row = rowOf(feature);
    return row ? row->price : 0;
}

bool ReturnInfo::isFeatureUnlocked(int feature) {
    // Reaching the level is enough; a saved state of 1 opens the feature earlier.
    return currentLevelGet() >= featureUnlockLevelAt(feature) ||
           E3getInt(keys::numbered(keys::featureState, feature), 0) == 1;
}

bool ReturnInfo::isThisBought(std::string_view bonus) {
    const BonusToy* toy = bonusToyOf(bonus);
    if (!toy) return isFeatureUnlocked(kNoFeature);
    // Only a saved 1 counts as bought, but at level 14 both bones count even without a purchase.
    return E3getInt(toy->name, 0) == 1 || isFeatureUnlocked(static_cast<int>(toy->feature));
}

void ReturnInfo::setItemBought(std::string_view bonus, int value) {
    if (!bonusToyOf(bonus)) {
        spdlog::error("ReturnInfo.setItemBought: '{}' is no bonus toy", bonus);
        return;
    }
    E3saveInt(bonus, value);
}

bool ReturnInfo::isBreedBoughtUnlocked(std::string_view breed) {
    if (breed != breeds::shibaInu) return false;
    // The second breed depends on the experience of the first, not on its own.
    return getcurrentlevel(E3getInt(keys::forBreed(keys::currentxp, breeds::borderCollie), 0)) >=
           kSecondBreedLevel;
}

// A true result also starts the next wait, so a second call right after it gives false.
bool ReturnInfo::hasEnoughTimePassedForBoneCollection(int item) {
    const std::string key = keys::numbered(keys::serverUnixBoneCat, item);
    // Server time only: a device clock set forward opens nothing.
    const std::int64_t now = CloudGet::unixTime;
    // Times are compared in whole seconds: a stored 1000000 gives 1000 + 86400 = 87400, so 87400
    // is still too early and 87401 opens.
    if (E3getLong(key) / 1000 + kBoneCatPeriodSeconds >= now / 1000) return false;
    E3saveLong(key, now);
    return true;
}

} // namespace paw
