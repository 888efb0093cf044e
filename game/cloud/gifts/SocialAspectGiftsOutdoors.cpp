// Received gifts outdoors: boxes, pranks and envelopes placed one by one, and opening the boxes.
#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/gifts/PlaceCopy.hpp"
#include "game/cloud/gifts/giftBoxFriends.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/core/hub/ItemIds.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementsLogic.hpp"

#include <algorithm>
#include <string>

namespace paw {

namespace {
using Limit = itemIds::ItemsLimit;
using Limits = itemIds::socialItemsLimits;
constexpr std::string_view kSpawnGifts = "spawnGiftsSocialItemsFromDictionaryInOutdoors";
// Each waiting placement; a new placement cancels them all.
constexpr std::string_view kPlaceOne = "placeReceivedGift";
constexpr float kBoxScale = 0.8f, kRowScale = 2, kAllRowsScale = 1.75f;
constexpr int kFlowerAchievement = 2, kButterflyAchievement = 3;
constexpr int kLastPrank = 9999;

bool within(int item, Limit first, Limit last) {
    return item >= static_cast<int>(first) && item <= static_cast<int>(last);
}

// A parent that is not set counts as having no children, so callers need no check of their own.
void destroyChildren(engine::World& world, const engine::Ref<engine::GameObject>& parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->transform().children())
        world.destroy(child->gameObject());
}

void achievement(int id) {
    if (AchievementsLogic::instance) AchievementsLogic::instance->onCheckAchievement(id);
}

// Pranks and messages are no stock items.
void addToStock(int item) {
    if (item > static_cast<int>(Limits::giftsStop)) return;
    ReturnInfo::itemStockSetStatic(item, 1);
    if (ReturnInfo* info = ReturnInfo::Instance()) info->saveItemsListToSaveFile();
}
} // namespace

// Only a key with "=" in it is looked up as a friend. A key without it, or a friend whose name
// comes back empty, shows the unknown sender.
std::string SocialAspectLogic::senderName(const std::string& key) {
    if (key.find('=') == std::string::npos) return std::string(unknownSender);
    const std::string name = getFriendNameFromID(key);
    return name.empty() ? std::string(unknownSender) : name;
}

// Starts the lawn afresh: waiting placements are cancelled and placed objects removed before the
// entries held now are scheduled. It can therefore be called again whenever the dictionary has
// changed.
void SocialAspectLogic::spawnGiftsSocialItemsFromDictionaryInOutdoors() {
    cancelInvoke(kSpawnGifts);
    // Boxes still waiting from an earlier placement would lie on the ground a second time.
    cancelInvoke(kPlaceOne);
    socialItemsGenerated.emplace();
    destroyChildren(world(), GiftsDropPosition);
    onceDo = true;
    const auto& held = *CloudGet::giftsRetrieve;
    if (!held) return;
    const platform::SaveFile::StringIntArrayMap gifts = *held;
    int i = 0;
    for (const auto& [key, array] : gifts) {
        if (std::find(socialItemsGenerated->begin(), socialItemsGenerated->end(), key) != socialItemsGenerated->end())
            continue;
        // The count goes up first, even for entries that are then skipped. With a limit of 5 and 7
        // entries, i ends at 7: five get a turn, and the test after the loop sees that more are
        // waiting.
        if (++i > mostGiftsPlaced || array.empty()) continue;
        const int item = array.front();
        const bool gift = item <= static_cast<int>(Limits::giftsStop);
        // Ids between the last gift and the first prank, or above 9999, belong to neither kind and
        // are not placed.
        if (!gift && (item < static_cast<int>(Limits::naughtyItemsStart) || item > kLastPrank)) continue;
        socialItemsGenerated->push_back(key);
        // Each entry waits its number times the step, so the first comes after one step and the
        // third after three. Key and array are captured as copies because the loop is long over
        // when the placement runs.
        invoke(std::string(kPlaceOne), static_cast<float>(i) * giftPlacementStep,
               [this, gift, key = key, array = array] {
                   // Opened meanwhile with all the others.
                   const auto& now = *CloudGet::giftsRetrieve;
                   // The key is looked up again at this moment, since an entry erased during the
                   // wait must not land on the lawn.
                   if (!now || !now->contains(key)) return;
                   if (gift)
                       spawnGift(key, array);
                   else
                       spawnNaughtyItem(key, array);
               });
    }
    // More wait than the lawn takes: the all-gifts box opens every one at once.
    if (giftBoxNewRecieved) giftBoxNewRecieved->setActive(i > mostGiftsPlaced);
}

// The box carries all that opening it needs: item, sender, picture, colour and the key of its
// entry. The entry stays in the dictionary until the box is opened.
void SocialAspectLogic::spawnGift(const std::string& keyDelete, const std::vector<std::int32_t>& intArray) {
    if (!newGiftFromFriendFab || !GiftsDropPosition || intArray.empty()) return;
    engine::GameObject& box =
        placeCopy(world(), newGiftFromFriendFab, GiftsDropPosition->transform(), {}, kBoxScale);
    auto* logic = box.getComponent<giftBoxFriends>();
    if (!logic) return;
    const int item = intArray.front();
    logic->socialAspectLogic = this;
    logic->setGiftInformation(item, {1}, senderName(keyDelete), getImgForItem(item), giftColorOf(item),
                              keyDelete);
}

bool SocialAspectLogic::onNewGiftClick(int giftItemID, const std::vector<int>& giftQuantity,
                                       const std::string& giftFriendNameID, const std::string& giftSprite,
                                       std::uint32_t giftColor, const std::string& keyDelete) {
    // While the window is already open the click is refused with false and changes nothing, so the
    // gift keeps its entry and can be opened later.
    if (!youHaveNewGift_NOFF || youHaveNewGift_NOFF->activeSelf()) return false;
    // Rows from the last opening are cleared first, or they would stand beside the new one.
    destroyChildren(world(), newGiftInfoParent);
    youHaveNewGift_NOFF->setActive(true);
    if (newGiftInfo && newGiftInfoParent) {
        engine::GameObject& row = placeCopy(world(), newGiftInfo, newGiftInfoParent->transform(), {}, kRowScale);
        if (auto* info = row.getComponent<giftInfoLogic>())
            info->setGiftPlayerNameAndQuantity(giftFriendNameID, giftQuantity.empty() ? 1 : giftQuantity.front(),
                                               giftItemID, giftSprite, giftColor);
    }
    addToStock(giftItemID);
    addSpecialItemsFlowerBut(giftItemID);
    // The entry goes only after the gift is in the stock, and the dictionary is saved right away
    // so that the same gift is not handed out again after a restart.
    if (*CloudGet::giftsRetrieve) (*CloudGet::giftsRetrieve)->erase(keyDelete);
    CloudGet::saveGiftsDictNow();
    return true;
}

// Opens everything held, not just one gift. The clicked object is destroyed last, once the gifts
// have been given.
void SocialAspectLogic::onNewGiftClickBox(engine::GameObject& gameObj) {
    if (giftBoxNewRecieved)
        if (auto* animator = giftBoxNewRecieved->getComponent<engine::Animator>()) animator->setTrigger("out");
    youHaveTheseGiftsOnOpenBox();
    world().destroy(gameObj);
}

void SocialAspectLogic::youHaveTheseGiftsOnOpenBox() {
    destroyChildren(world(), newGiftInfoParent);
    if (youHaveNewGift_NOFF) youHaveNewGift_NOFF->setActive(true);
    auto& held = *CloudGet::giftsRetrieve;
    if (!held) return;
    // The loop runs over a copy because it erases each handled key from the held map; erasing from
    // the map being walked would break the loop.
    const platform::SaveFile::StringIntArrayMap gifts = *held;
    for (const auto& [key, array] : gifts) {
        // An empty entry has no item to give, so it is passed over and keeps its key in the map.
        if (array.empty()) continue;
        const int item = array.front();
        if (newGiftInfo && newGiftInfoParent) {
            engine::GameObject& row =
                placeCopy(world(), newGiftInfo, newGiftInfoParent->transform(), {}, kAllRowsScale);
            if (auto* info = row.getComponent<giftInfoLogic>())
                info->setGiftPlayerNameAndQuantity(senderName(key), array.size() > 1 ? array[1] : 1, item,
                                                   getImgForItem(item), giftColorOf(item));
        }
        // Giving the item does not depend on the row: it reaches the stock even when the row
        // template or its parent is not set.
        addToStock(item);
        addSpecialItemsFlowerBut(item);
        held->erase(key);
    }
    CloudGet::saveGiftsDictNow();
    // All opened: a box still on the lawn would give its gift a second time.
    destroyChildren(world(), GiftsDropPosition);
}

// Butterflies and flowers also join their own lists. The current size is passed as the index, so
// with three held the new one gets index 3, the next free place. Other items leave both lists as
// they are.
void SocialAspectLogic::addSpecialItemsFlowerBut(int item) {
    if (within(item, Limit::Butterflies_Start, Limit::Butterflies_Ends)) {
        ReturnInfo::addButToList(static_cast<int>(ReturnInfo::butsHave->size()), item, 0, true);
        achievement(kButterflyAchievement);
    } else if (within(item, Limit::Flower_Start, Limit::Flower_Ends)) {
        ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave->size()), item, 0, 0, 1, 0, true);
        achievement(kFlowerAchievement);
    }
}

} // namespace paw
