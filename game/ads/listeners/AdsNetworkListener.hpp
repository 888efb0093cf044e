#pragma once

#include "game/ads/listeners/AdListenerBase.hpp"

#include <string_view>

namespace paw {

class SnackAddWatchLogic;
class YourRoomLogic;
class speakerCrossPlatform;
class toiletLogic;

// The home's ad listener: grants the snack, the crane game, the wheel spins, the room colour and
// the toilet visit of a watched ad, and keeps the tutorial's snack step going without one.
class AdsNetworkListener : public AdListenerBase {
public:
    static constexpr std::string_view objectName = "ADS_Listener";
    static constexpr std::string_view snackErrorKey = "snackError"; // save file
    static constexpr float switchOffDelay = 0.3f;
    static constexpr float tutorialStepDelay = 0.35f;
    static constexpr int snackStep = 64;
    static constexpr int goodJobLine = 5;

    // ---- set in the scene ----
    bool mainActivity = false;
    engine::Ref<SnackAddWatchLogic> snackAddWatchLogic;
    engine::Ref<speakerCrossPlatform> speakerCrossPlatformS;
    engine::Ref<YourRoomLogic> yourRoomLogicS;
    engine::Ref<toiletLogic> toiletLogicS;
    engine::Ref<engine::GameObject> timeToSpinItForCoins;

    int countAdErrors = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void lateUpdate() override;

    void handleRewardIfHave();
    void onSnackTutorial();
    void onSnackTutAdErrorSkip();
    void delayedTutorialPositions();

private:
    // A snack is given at most once for one request, however many of the steps ask for it.
    void grantSnack();
    void tutorialSnackStep();
    void resumeVideo();
    bool snackGiven_ = false;
};

} // namespace paw
