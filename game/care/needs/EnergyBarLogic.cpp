#include "game/care/needs/EnergyBarLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/listeners/AdsNetworkListenerEnergy.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

namespace {
constexpr int kEnergyNeed = static_cast<int>(ReturnInfo::petStats::Energy);
constexpr int kNoRewardId = -1;
constexpr std::string_view kPlacement = "energy_bar";
} // namespace

void EnergyBarLogic::setTexts() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (addText && info && info->languageClassExtra)
        addText->setText(std::string(info->languageClassExtra->watchAnAdd(info->returnLanguage())));
}

void EnergyBarLogic::onEnergyBarClick() {
    if (!ReturnInfo::checkForInternet()) {
        if (noInternet) noInternet->setActive(true);
        return;
    }
    if (mainButtonsLogicS) mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
    if (adsListenerEnergy) adsListenerEnergy->setEnabled(true);
    if (AdsNetwork::instance) AdsNetwork::instance->showRewardedVideoAd(kNoRewardId, std::string(kPlacement));
    if (dogPlayLogicS) dogPlayLogicS->pauseVideoPlayForAdds();
}

void EnergyBarLogic::resumePetVideo() {
    if (!dogPlayLogicS) return;
    if (switchHousesLogicS && switchHousesLogicS->position == gardenRoom)
        dogPlayLogicS->resumeVideoPlayForAddsGarden();
    else
        dogPlayLogicS->resumeVideoPlayForAdds();
}

void EnergyBarLogic::afterCloseRewardedVideo() {
    if (dogReactsToTalkS) dogReactsToTalkS->saySoMuchEnergyGot();
    resumePetVideo();
    giveEnergy(energyValueGive);
}

void EnergyBarLogic::afterCloseRewardedVideoOnlyResumeVideo() {
    resumePetVideo();
}

void EnergyBarLogic::afterCloseAdsNoReward() {
    resumePetVideo();
}

void EnergyBarLogic::giveEnergyAfterSheeps(int giveThisMuchEnergy) {
    giveEnergy(giveThisMuchEnergy);
}

void EnergyBarLogic::giveEnergy(int amount) {
    if (energyShowGet) energyShowGet->setActive(true);
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) {
        carried->resetStatsValueHolder();
        carried->statsValueHolder[kEnergyNeed] = amount;
    }
    if (statsLogicS) statsLogicS->setStatsValue();
    if (dontHaveEnergy_NOFF) dontHaveEnergy_NOFF->setActive(false);
}

void EnergyBarLogic::moveZaruAway() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->moveZaruAwayIfActive();
}

} // namespace paw
