#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class cupGameLogic;

// The cup game's end screen: the coins paid, stars and confetti, the offer to win back what the
// raccoon took.
class EndLogicCup : public engine::Component {
public:
    static constexpr float watchedButtonsDelay = 2;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> makeChoice;
    engine::Ref<cupGameLogic> cupGameLogicS;
    engine::Ref<engine::GameObject> buttonRestartNice, textEnableAgain;
    float confettiDelay = 0.2f, setStartStarsDelay = 0.5f, watchAdDelay = 1.2f, buttonsDelay = 1.5f;
    float delay1 = 0.3f, delay2 = 0.6f;
    engine::Ref<engine::Text> coinsGotText, textIntCoins;
    engine::Ref<engine::GameObject> Confettis, Star1, Star2, Star3, buttonWatchAd;
    int giveThisManyStars = 1;
    std::string language;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    // The rewarded ad's payout: the stolen half and the crane's items.
    void setCoinsTogetherAfterAds();

private:
    void starAnimation();
    void buttonsGoIn();
};

} // namespace paw
