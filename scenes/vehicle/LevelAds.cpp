#include "scenes/vehicle/LevelAds.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerWalkGame.hpp"
#include "game/ads/offers/RewardedVideoAddWalk.hpp"
#include "game/ads/offers/WatchAddWalk.hpp"
#include "game/ads/offers/showInterstitialAddLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/texts/widgets/ads/TranslateCurrentlyNoAds.hpp"
#include "game/texts/widgets/ads/translateLoadingAdd.hpp"
#include "game/texts/widgets/vehicle/translateYouGotWalk.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/MainActivity.hpp"
#include "scenes/vehicle/LevelControls.hpp"
#include "scenes/vehicle/LevelWiring.hpp"
#include "scenes/vehicle/LevelZaru.hpp"

#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Above the level's own canvas and its end panel.
constexpr int kAdsOrder = 50;
constexpr engine::Color kCoverColor{0.05f, 0.05f, 0.08f, 0.85f};
// Above every button of the end panel, the restart button moved aside on a finished run too; its
// words in the panel's row of stars, clear of the panel's own lines.
constexpr Vector2 kNoticeSize{620, 200}, kNoticeAt{0, 115};
constexpr Vector2 kTextSize{560, 90}, kTextAt{0, -50};
constexpr Vector2 kCloseSize{60, 60}, kCloseAt{kNoticeSize.x / 2 - 40, kNoticeSize.y / 2 - 40};
constexpr Vector2 kLineSize{600, 60};
constexpr Vector2 kCoinsSize{160, 60}, kCoinsAt{200, -50};
constexpr Vector2 kAdButtonSize{260, 108}, kAdButtonAt{0, -165};

// A notice window with its text line and the X that hides it; hidden until the ads show it.
GameObject& notice(World& world, std::string name, Transform& canvas, engine::Text*& line) {
    GameObject& shown = ui::framed(world, std::move(name), canvas, kNoticeSize, kNoticeAt, "windowNotice");
    line = &ui::label(world, "noticeText", shown.transform(), kTextSize, kTextAt, ui::kInkColor, 26);
    auto& close = ui::iconButton(world, "closeBtn", shown.transform(), kCloseSize, kCloseAt, "btnX");
    close.onClick().addListener(shown, [&shown] { shown.setActive(false); });
    shown.setActive(false);
    return shown;
}
} // namespace

void buildLevelAds(World& world, const LevelWiring& wiring, GameObject& panel, GameObject& restartButton,
                   int level) {
    Transform& canvas = ui::canvas(world, "AdsCanvasWalk", kAdsOrder).transform();
    GameObject& cover = ui::withPanel(ui::fill(world, "loadingAdd_NOFF", canvas), kCoverColor);
    ui::withText(ui::box(world, "loadingText", cover.transform(), kLineSize), homeCaption("Loading..."), 36)
        .addComponent<translateLoadingAdd>();
    cover.setActive(false);
    engine::Text* line = nullptr;
    GameObject& noAds = notice(world, "sorryNoAds_NOFF", canvas, line);
    line->gameObject().addComponent<TranslateCurrentlyNoAds>();
    GameObject& coinsGot = notice(world, "youGotCoinsWalk_NOFF", canvas, line);
    auto& coinsLine = coinsGot.addComponent<translateYouGotWalk>();
    coinsLine.textToSetObject = line;
    coinsLine.coinsSetText =
        &ui::label(world, "coinsText", coinsGot.transform(), kCoinsSize, kCoinsAt, ui::kInkColor, 32);

    // Switched off until an offer asks.
    auto& listener = world.createObject(std::string(AdsNetworkListenerWalkGame::objectName))
                         .addComponent<AdsNetworkListenerWalkGame>();
    listener.setEnabled(false);
    listener.loadingAnAdd = &cover;
    listener.sorryNoAds = &noAds;
    auto& rewarded = world.createObject(std::string(RewardedVideoAddWalk::objectName))
                         .addComponent<RewardedVideoAddWalk>();
    listener.rewardedVideoAddWalk = &rewarded;
    rewarded.adsNetworkListener = &listener;
    GameObject& offline = home::noInternetNotice(world, canvas);
    rewarded.noInternet = &offline;
    // The restart button's look is its first child.
    rewarded.RestartGameButton = &restartButton.child(0);
    rewarded.objectWalkCoinsGot = &coinsGot;
    rewarded.translateWalkCoins = &coinsLine;
    rewarded.vehicleValues = wiring.values;

    // One button: an extra life on a failed run, the double reward once the end is reached.
    engine::Button& ad = ui::pictogramButton(world, std::string(AdsNetworkListenerWalkGame::watchButtonName),
                                             panel.transform(), kAdButtonSize, kAdButtonAt, ui::kPurpleColor,
                                             homeCaption("Watch an ad"), "btnWatchAd", 26);
    auto& watch = ad.gameObject().addComponent<WatchAddWalk>();
    ad.onClick().addListener(watch, [&watch] {
        if (EndLogic::hasRechedEnd)
            watch.onClickReachedEnd();
        else
            watch.onClickShowAd();
    });

    // Every opening of the panel is an interstitial opportunity.
    panel.addComponent<showInterstitialAddLogic>();
    buildZaru(world, listener, offline, level == 1);
}

} // namespace paw::scenes::vehicle
