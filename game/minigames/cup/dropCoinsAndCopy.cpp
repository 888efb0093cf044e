/*
 * Drops tokens on repeating timers, one timer for coins and one for XP, through a shared Drop
 * record that points at the fields of its kind. The amounts in the basket are not stored: they are
 * counted from the live children of each parent, so deleting tokens changes the prize directly.
 */
#include "game/minigames/cup/dropCoinsAndCopy.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

#include <vector>

namespace paw {

namespace {
// The live tokens under a parent, oldest first; destroyed ones leave at the end of the frame but no
// longer count.
std::vector<engine::GameObject*> tokens(engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    if (!parent) return out;
    for (engine::Transform* child : parent->transform().children())
        if (!child->gameObject().isDestroyed()) out.push_back(&child->gameObject());
    return out;
}
} // namespace

void dropCoinsAndCopy::makeThisManyCoins(int n, float delay) {
    startDrop(coins(), n, delay);
}

void dropCoinsAndCopy::makeThisManyXps(int n, float delay) {
    startDrop(xps(), n, delay);
}

// The record holds pointers into this component, so the copy kept by the timer still updates the
// real max and count.
void dropCoinsAndCopy::startDrop(Drop drop, int n, float delay) {
    *drop.max = n;
    *drop.count = 0;
    // A new request replaces the running one of its kind; the timer names differ, so coins and XP
    // can drop side by side.
    cancelInvoke(drop.timer);
    invokeRepeating(drop.timer, delay, dropPeriod, [this, drop] { copyObject(drop); });
}

void dropCoinsAndCopy::copyObject(Drop drop) {
    *drop.count += 1;
    showFx(coinInFx.get());
    // The count goes up before this test, so max 2 makes tokens on ticks 1 and 2 and stops on tick
    // 3. A max of 0, or a missing template or parent, stops on the first tick.
    if (*drop.count > *drop.max || !*drop.copy || !*drop.parent) {
        cancelInvoke(drop.timer);
        *drop.count = 0;
        return;
    }
    engine::GameObject& token = world().instantiate(*drop.copy, &(*drop.parent)->transform());
    if (engine::RectTransform* rect = token.rectTransform()) rect->setAnchoredPosition({drop.x, dropHeight});
    token.transform().setLocalScale({tokenScale, tokenScale, tokenScale});
    token.setActive(true);
}

// Tokens still waiting to drop are not counted.
int dropCoinsAndCopy::getCoinAmountInBasket() const {
    return static_cast<int>(tokens(makeParentToCoins.get()).size());
}

int dropCoinsAndCopy::getXpAmountInBasket() const {
    return static_cast<int>(tokens(makeParentToXp.get()).size());
}

int dropCoinsAndCopy::deleteHalfCoinsBeforeAdsReturnDeletedCoins() {
    return deleteHalf(makeParentToCoins.get());
}

int dropCoinsAndCopy::deleteHalfXpsBeforeAdsReturnDeletedXp() {
    return deleteHalf(makeParentToXp.get());
}

int dropCoinsAndCopy::deleteHalf(engine::GameObject* parent) {
    showFx(puffFx.get());
    const std::vector<engine::GameObject*> all = tokens(parent);
    const int half = static_cast<int>(all.size()) / 2;
    // Takes from the front, so the oldest go: of 5 tokens, 2 are destroyed and 3 stay. One token
    // alone is kept, and 0 is returned.
    for (int i = 0; i < half; ++i)
        world().destroy(*all[static_cast<size_t>(i)]);
    return half;
}

void dropCoinsAndCopy::deleteAllCoinsAndXp() {
    countItCoins = countItXp = 0;
    showFx(puffFx.get());
    deleteAll(makeParentToCoins.get());
    deleteAll(makeParentToXp.get());
}

void dropCoinsAndCopy::deleteAllXp() {
    countItCoins = countItXp = 0;
    showFx(puffFx.get());
    deleteAll(makeParentToXp.get());
}

void dropCoinsAndCopy::deleteAll(engine::GameObject* parent) {
    for (engine::GameObject* token : tokens(parent))
        world().destroy(*token);
}

void dropCoinsAndCopy::showFx(engine::GameObject* fx) {
    if (fx) fx->setActive(true);
}

} // namespace paw
