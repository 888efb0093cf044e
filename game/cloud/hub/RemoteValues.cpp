#include "game/cloud/RemoteValues.hpp"

#include "game/ads/networks/AdsNetwork.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <variant>

namespace paw {

namespace {
constexpr std::string_view kAdsKey = "Ads";
constexpr std::string_view kAdsSaveKey = "ads";
constexpr std::string_view kCupGameSpeedKey = "CupGameSpeed";
constexpr std::string_view kPuzzleKey = "puzzleR";

// A number of either kind reads as the one asked for; anything else as 0.
template <class Number> Number remoteNumber(std::string_view key) {
    const platform::Cloud::Value value = device::cloud().remoteValue(std::string(key));
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<Number>(*i);
    if (const auto* d = std::get_if<double>(&value)) return static_cast<Number>(*d);
    spdlog::error("RemoteValues: \"{}\" is not a number; it reads as 0", key);
    return 0;
}
} // namespace

void RemoteValues::awake() {
    // One fetch a launch: a copy made by loading the first scene again fetches nothing.
    if (!claimInstance(instance, *this)) return;
    device::cloud().fetchRemoteValues([self = engine::Ref<RemoteValues>(this)](platform::CloudResult result) {
        if (!self) return;
        if (!result.ok()) {
            spdlog::warn("RemoteValues: the fetch failed ({}); the saved ad networks stay", result.error);
            return;
        }
        self->setFetchedData();
    });
}

void RemoteValues::onDestroy() {
    releaseInstance(instance, *this);
}

void RemoteValues::setFetchedData() {
    // The economy values go by the names the hub saves them under.
    Ads = remoteNumber<int>(kAdsKey);
    PAD1 = remoteNumber<int>(AdsNetwork::prefKey);
    FAD1 = remoteNumber<int>(AdsNetwork::fallbackKey);
    defaultPriceForItem = remoteNumber<int>(keys::defaultPriceForItem);
    defaultPriceForFoodWater = remoteNumber<int>(keys::defaultPriceForFoodWater);
    defaultPriceForConsumables = remoteNumber<int>(keys::defaultPriceForConsumables);
    defaultStatForFoodWaterFirst = remoteNumber<int>(keys::defaultStatForFoodWaterFirst);
    defaultStatForFoodWaterSecond = remoteNumber<int>(keys::defaultStatForFoodWaterSecond);
    defaultStatForConsumablesFirst = remoteNumber<int>(keys::defaultStatForConsumablesFirst);
    defaultStatForConsumablesSecond = remoteNumber<int>(keys::defaultStatForConsumablesSecond);
    cupGameSpeed = remoteNumber<float>(kCupGameSpeedKey);
    puzzleFloat = remoteNumber<float>(kPuzzleKey);

    // A configuration that holds none of the ad values (nothing cached, nothing served) would
    // otherwise save 0 over the networks the last launch chose.
    if (Ads == 0 && PAD1 == 0 && FAD1 == 0) {
        spdlog::warn("RemoteValues: the fetched configuration has no ad values; the saved ones stay");
    } else {
        platform::SaveFile& save = device::saveFile();
        save.saveInt(AdsNetwork::prefKey, PAD1);
        save.saveInt(AdsNetwork::fallbackKey, FAD1);
        save.saveInt(kAdsSaveKey, Ads);
        CloudGet::adsNetOneTwo = Ads;
    }
    if (ReturnInfo* hub = ReturnInfo::Instance())
        hub->setIntegersRemote(defaultPriceForItem, defaultPriceForFoodWater, defaultPriceForConsumables,
                               defaultStatForFoodWaterFirst, defaultStatForFoodWaterSecond,
                               defaultStatForConsumablesFirst, defaultStatForConsumablesSecond);
}

} // namespace paw
