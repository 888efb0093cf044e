#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

class BuyCoinsMoney;
class CancelMiniGames;
class DogPlayLogic;
class RandomEventsLogic;

// The earn-coins window: play a minigame or the crane, or watch an ad through the coin window.
class EarnOrBuyCoins : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<BuyCoinsMoney> buyCoinsMoneyS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<engine::Text> earnTxt, watchTxt;
    engine::Ref<CancelMiniGames> cancelMiniGames;
    engine::Ref<engine::Animator> animator;
    std::string language;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void onEnable() override;

    void onClose();
    void onEarnCoinsClick();
    void onCranePlayClick();
    void onWatchAdsClick();
    void moveZaruAway();
    bool canOpenMiniGameAndChangeRoom();
    void hideAllOpenItems();

private:
    void refuse(bool busyText);
    void stopAllGames();
};

} // namespace paw
