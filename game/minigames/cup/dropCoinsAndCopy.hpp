#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw {

// The cup game's basket: coin and XP tokens drop into it one by one; the coin tokens under their
// parent are the coin prize.
class dropCoinsAndCopy : public engine::Component {
public:
    static constexpr float dropPeriod = 0.2f;
    static constexpr float tokenScale = 0.4f;
    static constexpr float coinX = 0, xpX = 85, dropHeight = 600;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> coinInFx, puffFx;
    engine::Ref<engine::GameObject> makeParentToCoins, makeParentToXp;
    engine::Prefab copyThisObjectCoins, copyThisObjectXp;

    int maxCoins = 0, countItCoins = 0;
    int maxXp = 0, countItXp = 0;

    void makeThisManyCoins(int n, float delay);
    void makeThisManyXps(int n, float delay);
    int getCoinAmountInBasket() const;
    int getXpAmountInBasket() const;
    // Both take the first half (rounded down) of the tokens away and return how many went.
    int deleteHalfCoinsBeforeAdsReturnDeletedCoins();
    int deleteHalfXpsBeforeAdsReturnDeletedXp();
    void deleteAllCoinsAndXp();
    void deleteAllXp();

private:
    struct Drop {
        const char* timer;
        engine::Ref<engine::GameObject>* parent;
        engine::Prefab* copy;
        float x;
        int* max;
        int* count;
    };
    Drop coins() { return {"copyObjectCoins", &makeParentToCoins, &copyThisObjectCoins, coinX, &maxCoins, &countItCoins}; }
    Drop xps() { return {"copyObjectXp", &makeParentToXp, &copyThisObjectXp, xpX, &maxXp, &countItXp}; }
    void startDrop(Drop drop, int n, float delay);
    void copyObject(Drop drop);
    int deleteHalf(engine::GameObject* parent);
    void deleteAll(engine::GameObject* parent);
    void showFx(engine::GameObject* fx);
};

} // namespace paw
