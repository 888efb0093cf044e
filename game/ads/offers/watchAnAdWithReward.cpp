/*
 * Presents one bonus, chosen by id or at random, and requests the ad that pays for it.
 * showWatchAddWindow dresses the window through rewardSprite and stores the id in adsRewardInt;
 * onWatchAdBtnClick later reads that id for both the reward and the placement, so the window must
 * be shown before the click.
 */
#include "game/ads/offers/watchAnAdWithReward.hpp"

#include "engine/ui/Image.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/listeners/AdsListenerGlobal.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <array>

namespace paw {

namespace {
// Ordered by reward id starting at 1, so a new id has to be added at the end and handled in
// rewardSprite too.
constexpr std::array<std::string_view, 6> kPlacements{"get_quibbogame_color",    "get_quibbogame_doublecoins",
                                                      "get_quibbogame_boost",    "get_quibbogame_growth_a",
                                                      "get_quibbogame_growth_b", "get_quibbogame_growth_c"};
constexpr int kColor = 1, kBoost = 3, kGrowthA = 4, kGrowthC = 6;

struct Growth {
    std::string_view percent;
    engine::Color face;
};
constexpr std::array<Growth, 3> kGrowths{Growth{"10% ", {0, 1, 0, 1}}, Growth{"25% ", {0, 0, 1, 1}},
                                         Growth{"50% ", {1, 0, 0, 1}}};
constexpr float kFartVolume = 0.7f;

void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

std::string_view watchAnAdWithReward::placementOf(int rewardID) {
    // Ids start at 1 and the array at 0: id 4 reads index 3, get_quibbogame_growth_a.
    if (rewardID < 1 || rewardID > static_cast<int>(kPlacements.size())) return {};
    return kPlacements[static_cast<size_t>(rewardID - 1)];
}

void watchAnAdWithReward::showWatchAddWindow(int rewardID) {
    show(areYouSureWindow_NOFF.get(), false);
    const std::string picture = rewardSprite(rewardID);
    if (rewardImg) rewardImg->setSprite(picture);
    adsRewardInt = rewardID;
    gameObject().setActive(true);
}

void watchAnAdWithReward::showRandomAddWindowQuibboGame() {
    // The upper bound is exclusive, hence the added 1: ids 3 to 6 can come up, while colour (1)
    // and coins (2) are shown only when asked for by id.
    showWatchAddWindow(engine::Random::range(firstRandomReward, lastRandomReward + 1));
}

std::string watchAnAdWithReward::rewardSprite(int rewardID) {
    // The stamp and the extra text are hidden first because the window is reused; otherwise a
    // growth offer's leftovers would show on the next reward.
    show(stampSpecialReward_NOFF.get(), false);
    if (extraTxt) extraTxt->gameObject().setActive(false);
    if (rewardID == kColor) {
        if (quantityTxt) quantityTxt->gameObject().setActive(true);
        return "colorBtn";
    }
    if (rewardID == kBoost) {
        if (quantityTxt) quantityTxt->setText("1x");
        return "Players/boostA";
    }
    if (rewardID >= kGrowthA && rewardID <= kGrowthC) {
        if (quantityTxt) quantityTxt->gameObject().setActive(false);
        // Growth ids count from 4, so id 5 takes index 1, the 25% entry.
        const Growth& growth = kGrowths[static_cast<size_t>(rewardID - kGrowthA)];
        if (extraTxt) {
            std::string line(growth.percent);
            if (ReturnInfo* hub = ReturnInfo::Instance(); hub && hub->languageClassExtra)
                line += hub->languageClassExtra->quibboAdGrowthReward(hub->returnLanguage());
            extraTxt->setText(line);
            extraTxt->setColor(growth.face);
            extraTxt->gameObject().setActive(true);
        }
        if (rewardID == kGrowthC) show(stampSpecialReward_NOFF.get(), true);
        return "growADS";
    }
    // Id 2 ends here, and so does any id not handled above.
    return "Items/coin2";
}

void watchAnAdWithReward::onWatchAdBtnClick() {
    if (!adsListener)
        if (engine::GameObject* holder = world().find(AdsListenerGlobal::objectName))
            adsListener = holder->getComponent<AdsListenerGlobal>();
    // The match runs online; this offer does not check the connection.
    if (adsListener) adsListener->setEnabled(true);
    // The network gets the id negated, while the placement is looked up with the positive one: id
    // 6 is sent as -6 with get_quibbogame_growth_c.
    if (AdsNetwork::instance)
        AdsNetwork::instance->showRewardedVideoAd(-adsRewardInt, std::string(placementOf(adsRewardInt)));
}

void watchAnAdWithReward::onSkipWatchAddBtnYes() {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx("farty", kFartVolume);
}

} // namespace paw
