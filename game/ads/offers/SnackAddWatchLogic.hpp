#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Button;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class AdsNetworkListener;
class CancelMiniGames;
class DogPlayLogic;
class MainButtonsLogic;
class tutorialLogic;

// The home's snack and crane-game offer: a window asking to watch an ad, whose reward the home's
// ad listener hands back here (the snack for the pet, or the crane game).
class SnackAddWatchLogic : public engine::Component {
public:
    static constexpr int snackMode = 1, craneMode = 2, craneLifeMode = 3;
    static constexpr int snackReward = -1, craneReward = -11;
    static constexpr std::string_view snackPlacement = "get_snack";
    static constexpr std::string_view cranePlacement = "get_cranegame_life";
    static constexpr std::string_view snackPicture = "snackget";
    static constexpr std::string_view cranePicture = "craneBtn";
    static constexpr int craneBegging = 4;
    static constexpr float attentionPeriod = 1;
    static constexpr float spinDelay = 0.45f;
    static constexpr float handDelay = 0.2f;

    // ---- set in the scene ----
    engine::Ref<engine::Image> imgA, imgB;
    engine::Ref<engine::Text> addText;
    engine::Ref<engine::Text> yesButton;
    engine::Ref<engine::Button> closeYesAddButton;
    engine::Ref<DogPlayLogic> dogVideoLogic;
    engine::Ref<CancelMiniGames> cancelMiniGamesS;
    engine::Ref<tutorialLogic> tutorialLogicS;
    engine::Ref<engine::GameObject> snackButton;
    engine::Ref<MainButtonsLogic> buttonsLogic;
    engine::Ref<engine::GameObject> dogSayCloud;
    engine::Ref<AdsNetworkListener> adsListener;
    engine::Ref<engine::GameObject> noInternet;

    // 1 snack, 2 crane game from the home, 3 another crane-game life; kept until the next window.
    int setSnackOrCrane = snackMode;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;

    void setAddWindowLogic(int snackOrCrane);
    void onYesButtonClick();
    void onYesButtonClickCrane();
    void afterCloseRewardedVideo();
    void afterCloseRewardedVideoOnlyResumeVideo();
    void goToMainLoop();
    void presentbuttons();
    void spinButtonNow();
    void showHand();
    void repeatShowAttention();

private:
    void stopAttention();
    void requestAd(int reward, std::string_view placement);
    void showNoInternet();
};

} // namespace paw
