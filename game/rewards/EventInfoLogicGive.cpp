/*
 * Chooses rewards and credits them to the hub. The random and first-missing pickers end in
 * setReward, which swaps an owned one-off item for food, drink or coins, and
 * setRewardItemTextAndGiveIt then paints the window and books the reward. Tiles call
 * setRewardItemTextAndGiveItmultiply directly and so skip that swap. lastSavedReward links one
 * random event to the next, so that coins drawn twice running are drawn again.
 */
#include "game/rewards/EventInfoLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ItemColor.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/vehicle/coinWalkLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>
#include <optional>

namespace paw {

namespace {

// The kinds are written to the preferences, so renumbering them would change the meaning of values
// already stored.
constexpr int kCoinsKind = 1;
constexpr int kFoodKind = 2;
constexpr int kDrinkKind = 3;
constexpr int kAllToysCoins = 250;
constexpr std::array<int, 12> kToyOrder{1001, 1000, 1003, 1002, 1004, 1005,
                                        1006, 1007, 1008, 1009, 1010, 1011};

bool inRange(int item, int first, int last) {
    return item >= first && item <= last;
}

// Uniform in [first, last].
int draw(int first, int last) {
    // range leaves out its upper bound, hence the + 1: draw(1, 3) calls range(1, 4) and yields 1,
    // 2 or 3.
    return engine::Random::range(first, last + 1);
}

// The picture of an item and what the stock gains from `amount` of it.
struct Given {
    std::string sprite;
    // Empty means no tint, which paint turns into white.
    std::optional<ReturnInfo::Color32> tint;
    int stock = 0;
};

// Toys are not handled here; setRewardItemTextAndGiveIt builds their picture path itself.
Given givenFor(int item, int amount) {
    const std::string name = ReturnInfo::getItemImgName(item);
    if (inRange(item, 400, 411)) return {"Items/" + name, ReturnInfo::getButColor(item), amount};
    if (inRange(item, 500, 503)) return {"Garden/" + name, std::nullopt, amount};
    return {"Items/" + name, ReturnInfo::getItemColor(item), amount};
}

void paint(engine::Image* image, const Given& given) {
    if (!image) return;
    image->setSprite(given.sprite);
    // Set every time, since the window reuses one image and would otherwise keep the previous
    // reward's tint.
    image->setColor(given.tint ? colorOf(*given.tint) : engine::Color::white());
}

} // namespace

// Coins and consumables always pass. Anything else already in stock is replaced and its quantity
// dropped: a non-consumable toy 1001 with stock 1 turns into random food, drink or coins.
void EventInfoLogic::setReward(int item, int quantity) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    if (item != coinItem && !ReturnInfo::isItemConsumable(item) && info->itemStockGet(item) >= 1) {
        rewardDuplicatedGiveRandomLowerReward();
        return;
    }
    setRewardItemTextAndGiveIt(item, quantity);
}

void EventInfoLogic::setRewardItemTextAndGiveIt(int item, int amount) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    // The coin branch sets only the sprite, so without this the coin would keep the last item's
    // tint.
    if (reward) reward->setColor(engine::Color::white());
    if (quantityRewardText) quantityRewardText->setText(std::to_string(amount) + "x");
    if (item == coinItem) {
        if (reward) reward->setSprite("Items/coin2");
        // The balance changes here; the counter calls below only receive the amount to present.
        info->coinHandler("+", amount);
        if (coinSetScript) {
            coinSetScript->lerpToPosition(amount);
        } else if (engine::GameObject* walk = world().find("CoinsWalk")) {
            if (auto* counter = walk->getComponent<coinWalkLogic>())
                counter->setCoinsTextCupGameJustAmountShow(amount);
        }
        return;
    }
    const Given given = inRange(item, 1000, 1011)
                            ? Given{"Toys/" + ReturnInfo::getItemImgName(item), std::nullopt, amount}
                            : givenFor(item, amount);
    paint(reward.get(), given);
    info->itemStockSet(item, given.stock);
}

void EventInfoLogic::setRewardItemTextAndGiveItmultiply(int item, int amount, engine::GameObject& tile) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    auto* image = tile.getComponent<engine::Image>();
    if (image) image->setColor(engine::Color::white());
    if (tile.childCount() > 0)
        if (auto* text = tile.child(0).getComponent<engine::Text>())
            text->setText(std::to_string(amount) + "x");
    // Coins are item 0 or 1 on this path; coinItem is not tested for.
    if (item == 0 || item == 1) {
        if (image) image->setSprite("Items/coin2");
        info->coinHandler("+", amount);
        return;
    }
    // An XP tile only displays its amount. No XP is added here and no stock changes.
    if (item == xpTile) {
        if (image) image->setSprite("xp1");
        return;
    }
    const Given given = givenFor(item, amount);
    paint(image, given);
    info->itemStockSet(item, given.stock);
}

// Of the 101 possible draws, 0 to 33 mean coins, 34 to 67 food and 68 to 100 drinks. Only coins
// are checked against the previous kind; food and drinks may repeat.
void EventInfoLogic::rewardGiveLogicRandomEvents() {
    const int r = draw(0, 100);
    if (r <= 33) {
        if (lastSavedReward == kCoinsKind) {
            rewardDuplicatedGiveRandomLowerReward();
        } else {
            giveCoinReward();
            saveRewardGot(kCoinsKind);
        }
    } else if (r <= 67) {
        giveFoodReward();
        saveRewardGot(kFoodKind);
    } else {
        giveDrinkReward();
        saveRewardGot(kDrinkKind);
    }
}

// Food, drink and coins are equally likely, so coins can still follow coins. The kind picked here
// is saved in place of the one first drawn.
void EventInfoLogic::rewardDuplicatedGiveRandomLowerReward() {
    switch (draw(1, 3)) {
    case 1:
        giveFoodReward();
        saveRewardGot(kFoodKind);
        break;
    case 2:
        giveDrinkReward();
        saveRewardGot(kDrinkKind);
        break;
    default:
        giveCoinReward();
        saveRewardGot(kCoinsKind);
        break;
    }
}

void EventInfoLogic::giveCoinReward() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    const int r = draw(0, 100);
    // Higher tiers are rarer: of 101 draws, 41 give id 13, 35 give 14, 15 give 15, 7 give 16 and 3
    // give 17. A draw of 80 gives id 15, which the hub turns into an amount.
    const int id = r <= 40 ? 13 : r <= 75 ? 14 : r <= 90 ? 15 : r <= 97 ? 16 : 17;
    setReward(coinItem, info->rewardCoinsAmountGet(id));
}

void EventInfoLogic::giveFoodReward() {
    // Seven equally likely values: two for each of the first three food groups and one for 120 to
    // 123, which therefore comes up once in seven.
    const int f = draw(6, 12);
    const int item = f <= 7    ? draw(60, 66)
                     : f <= 9  ? draw(80, 86)
                     : f <= 11 ? draw(100, 104)
                               : draw(120, 123);
    setReward(item, draw(1, 2));
}

void EventInfoLogic::giveDrinkReward() {
    // Three times in four a drink from 40 to 43, one or two of it; otherwise a single 44 or 45.
    if (draw(1, 4) <= 3)
        setReward(draw(40, 43), draw(1, 2));
    else
        setReward(draw(44, 45), 1);
}

// Gives the first toy in kToyOrder with no stock: with 1001 and 1000 owned, the next is 1003. As
// its stock is 0, setReward does not replace it. Once all twelve are owned, it gives 250 coins.
void EventInfoLogic::givetoyReward() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    for (int toy : kToyOrder)
        if (info->itemStockGet(toy) == 0) {
            setReward(toy, 1);
            return;
        }
    setReward(coinItem, kAllToysCoins);
}

// ids must not be empty, because the fallback reads its first entry. With 201 and 202 in stock,
// the sponge list gives 203. With all in stock the first id goes to setReward, which replaces it
// unless it is consumable.
void EventInfoLogic::giveFirstMissing(std::initializer_list<int> ids) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    for (int id : ids)
        if (info->itemStockGet(id) == 0) {
            setReward(id, 1);
            return;
        }
    setReward(*ids.begin(), 1);
}

void EventInfoLogic::giveSpongeReward() {
    giveFirstMissing({201, 202, 203, 204, 205});
}
void EventInfoLogic::giveToothbrushReward() {
    giveFirstMissing({161, 162, 163, 164, 165});
}
void EventInfoLogic::giveSpraycanReward() {
    giveFirstMissing({181, 182, 183, 184, 185});
}
void EventInfoLogic::giveMagnifyReward() {
    giveFirstMissing({141, 142, 143, 144, 145});
}
void EventInfoLogic::giveMaskReward() {
    giveFirstMissing({2, 3, 4, 5, 6});
}
void EventInfoLogic::giveBlankedReward() {
    giveFirstMissing({21, 22, 23, 24, 25});
}

// The first draw picks the group: 80 percent items 400 to 410, 10 percent flowers, 5 percent each
// for the 500 and 600 groups. The second picks within a group, so 503 needs 97 or more there and
// comes up in 0.2 percent of calls.
void EventInfoLogic::giveGardenReward() {
    const int r = draw(1, 100);
    if (r <= 80) {
        const int but = draw(400, 410);
        buyBut(but);
        setReward(but, 1);
    } else if (r <= 90) {
        const int flower = draw(300, 311);
        buyFlower(flower);
        setReward(flower, 1);
    } else if (r <= 95) {
        const int s = draw(1, 100);
        setReward(s <= 70 ? 500 : s <= 90 ? 501 : s <= 96 ? 502 : 503, 1);
    } else {
        const int s = draw(1, 100);
        setReward(s <= 40 ? 600 : s <= 80 ? 601 : s <= 90 ? 602 : s <= 95 ? 603 : 604, 1);
    }
}

// Only adds the list entry; the caller books the stock through setReward. The current size is the
// next zero-based position, so with three flowers the new one gets 3.
void EventInfoLogic::buyFlower(int flowerItem) {
    ReturnInfo::addFlowerToList(static_cast<int>(ReturnInfo::flowersHave->size()), flowerItem, 0, 0, 1, 0,
                                true);
}

void EventInfoLogic::buyBut(int butItem) {
    ReturnInfo::addButToList(static_cast<int>(ReturnInfo::butsHave->size()), butItem, 0, true);
}

// The field serves the next draw in this session, and the preference is saved at once.
void EventInfoLogic::saveRewardGot(int kind) {
    lastSavedReward = kind;
    device::preferences().setInt(keys::lastReward, kind);
    device::preferences().save();
}

} // namespace paw
