// Gifts, pranks and messages between friends: one entry under the receiver's gifts node each.
#include "game/cloud/CloudGet.hpp"

#include "engine/objects/Ref.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/gifts/GiftEntry.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ItemIds.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <charconv>
#include <map>
#include <memory>
#include <vector>

namespace paw {

namespace {
constexpr int kGiftDelivered = 8, kGiftsTaken = 9, kGiftsTakenFailed = 10, kGiftFailed = 69;

// Creates the map on first use, so the caller can insert straight away.
platform::SaveFile::StringIntArrayMap& held(std::optional<platform::SaveFile::StringIntArrayMap>& map) {
    if (!map) map.emplace();
    return *map;
}

// Only catalogue items have a stock; a prank or a message is paid, not taken from it.
void takeFromStock(const std::string& giftSendID) {
    int item = -1;
    const auto [end, ec] = std::from_chars(giftSendID.data(), giftSendID.data() + giftSendID.size(), item);
    // The whole id has to be a number. "12" passes, while "12a" stops at the letter and an empty
    // id fails to parse, so both leave the stock alone.
    if (ec != std::errc() || end != giftSendID.data() + giftSendID.size()) return;
    // Both limits belong to the range.
    if (item < static_cast<int>(itemIds::socialItemsLimits::giftsStart) ||
        item > static_cast<int>(itemIds::socialItemsLimits::giftsStop))
        return;
    ReturnInfo::itemStockSetStatic(item, -1);
    if (ReturnInfo* info = ReturnInfo::Instance()) info->saveItemsListToSaveFile();
}
} // namespace

// A gift is first held and saved locally, then removed from the server. The key of its node
// identifies it throughout.
void CloudGet::handleOnNewGiftChild(const cloud::Snapshot& gift) {
    if (!gift.exists()) return;
    const std::string key = gift.key();
    const std::optional<GiftEntry> entry = readGiftEntry(gift);
    if (!entry) {
        // Left on the server it would come back at every start and hold a place in the window.
        spdlog::warn("CloudGet.handleOnNewGiftChild: entry {} carries no gift this game knows; removed: {}", key,
                     gift.rawJson());
        deleteAllGiftsTask(key);
        return;
    }
    // try_emplace keeps what is already held under a key, so an entry delivered twice counts once.
    if (entry->message) held(*messagesRetrieve).try_emplace(key, *entry->message);
    held(*giftsRetrieve).try_emplace(key, entry->record);
    // Saving has to come before the removals. If the game stops in between, the entry is still on
    // the server and merely arrives again; the other way round the gift could be lost.
    saveGiftsDictNow();
    // The keys are copied so that the loop below does not walk the map while a removal's callback
    // could change it.
    std::vector<std::string> keys;
    for (const auto& [heldKey, record] : **giftsRetrieve)
        keys.push_back(heldKey);
    // Asks for every held key, not just the new one, which retries removals that failed before. If
    // k1 is still held when k2 arrives, both are requested.
    for (const std::string& heldKey : keys)
        deleteAllGiftsTask(heldKey);
}

// Removes the single entry under this key and reports 9 or 10. While the listeners are paused or
// no hub exists, the code is queued.
void CloudGet::deleteAllGiftsTask(const std::string& key) {
    device::cloud().remove(
        cloud::Database::Main, yourId.get() + "/gifts/" + key, [self = engine::Ref<CloudGet>(this)](platform::CloudResult r) {
            if (!self) return;
            const bool hub = SocialAspectLogic::instance != nullptr;
            const bool paused = self->listenerPauseServerCloud;
            if (paused && hub) SocialAspectLogic::instance->resetOnceDoOnCloud();
            if (r.ok()) {
                raiseSocial(kGiftsTaken, hub && !paused);
                return;
            }
            spdlog::warn("CloudGet.deleteAllGiftsTask: {}", r.error);
            // A plain Failure is shown at once only to a signed-in player and is queued otherwise.
            // Other unsuccessful outcomes skip the sign-in test.
            const bool signInMatters = r.outcome == platform::CloudOutcome::Failure;
            raiseSocial(kGiftsTakenFailed, hub && !paused && (!signInMatters || self->isSignedIn()));
        });
}

// An empty extraInfo is sent as quantity "1", any other text as it stands. The optional done
// callback runs last, with true if the server accepted the gift.
void CloudGet::sendGiftToFriendsTask(const std::string& giftSendID, const std::string& friendID,
                                     const std::string& extraInfo, std::function<void(bool)> done) {
    const std::map<std::string, platform::Cloud::Value> args{
        {"yourID", device::saveFile().loadString(userIdKey)},
        {"giftSendID", giftSendID},
        {"friendID", friendID},
        {"quantity", extraInfo.empty() ? std::string("1") : extraInfo},
    };
    device::cloud().call("sendGiftFriend", args,
                         [self = engine::Ref<CloudGet>(this), giftSendID, done](platform::CloudResult r, std::string) {
                             const bool sent = r.ok();
                             if (sent) {
                                 // Here, not on the hub's code: a queued or dropped 8 would leave it.
                                 takeFromStock(giftSendID);
                                 raiseSocial(kGiftDelivered, true);
                                 // The stock has just changed, so the progress is uploaded without
                                 // the throttle. This is the one step that needs the object; the
                                 // rest still runs if it is gone.
                                 if (self) self->silentLoginAndSaveProgressToServerTask();
                             } else {
                                 spdlog::warn("CloudGet.sendGiftToFriendsTask: {}", r.error);
                                 // Without a hub a failed gift is dropped, not queued as a
                                 // delivered one is.
                                 if (SocialAspectLogic::instance) raiseSocial(kGiftFailed, true);
                             }
                             if (done) done(sent);
                         });
}

// Works on the local copy alone; handleOnNewGiftChild has already asked the server to remove the
// entry.
void CloudGet::deleteNaughtyItemServerAndLocal(const std::string& key) {
    if (*giftsRetrieve) (*giftsRetrieve)->erase(key);
    saveGiftsDictNow();
}

// A map that was not created in this session is skipped, so it does not overwrite the stored one
// with nothing.
void CloudGet::saveGiftsDictNow() {
    platform::SaveFile& save = device::saveFile();
    if (const auto& gifts = *giftsRetrieve) save.saveStringIntArrayMap(giftsKey, *gifts);
    if (const auto& messages = *messagesRetrieve) save.saveStringIntArrayMap(messagesKey, *messages);
}

} // namespace paw
