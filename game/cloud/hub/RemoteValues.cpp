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

int RemoteValues::remoteInt(const std::string& key) {
    const platform::Cloud::Value value = device::cloud().remoteValue(key);
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<int>(*i);
    if (const auto* d = std::get_if<double>(&value)) return static_cast<int>(*d);
    spdlog::error("RemoteValues: \"{}\" is not a number; it reads as 0", key);
    return 0;
}

float RemoteValues::remoteFloat(const std::string& key) {
    const platform::Cloud::Value value = device::cloud().remoteValue(key);
    if (const auto* d = std::get_if<double>(&value)) return static_cast<float>(*d);
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<float>(*i);
    spdlog::error("RemoteValues: \"{}\" is not a number; it reads as 0", key);
    return 0;
}

void RemoteValues::setFetchedData() {
    // The economy values go by the names the hub saves them under.
    Ads = remoteInt(std::string(kAdsKey));
    PAD1 = remoteInt(std::string(AdsNetwork::prefKey));
    FAD1 = remoteInt(std::string(AdsNetwork::fallbackKey));
    defaultPriceForItem = remoteInt(std::string(keys::defaultPriceForItem));
    defaultPriceForFoodWater = remoteInt(std::string(keys::defaultPriceForFoodWater));
    defaultPriceForConsumables = remoteInt(std::string(keys::defaultPriceForConsumables));
    defaultStatForFoodWaterFirst = remoteInt(std::string(keys::defaultStatForFoodWaterFirst));
    defaultStatForFoodWaterSecond = remoteInt(std::string(keys::defaultStatForFoodWaterSecond));
    defaultStatForConsumablesFirst = remoteInt(std::string(keys::defaultStatForConsumablesFirst));
    defaultStatForConsumablesSecond = remoteInt(std::string(keys::defaultStatForConsumablesSecond));
    cupGameSpeed = remoteFloat(std::string(kCupGameSpeedKey));
    puzzleFloat = remoteFloat(std::string(kPuzzleKey));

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
