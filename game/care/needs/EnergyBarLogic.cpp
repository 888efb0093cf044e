/*
 * Trades a rewarded ad for energy and hands out the energy won in the sheep game. A click hides
 * the house buttons, enables the ad listener, asks for the ad and pauses the pet's video. The
 * three afterClose methods resume that video, and only afterCloseRewardedVideo also pays out
 * energyValueGive. Both kinds of gain end in giveEnergy, which leaves the amount in
 * BetweenScenesSave before it calls statsLogic.
 */
#include "game/care/needs/EnergyBarLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerEnergy.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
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

// noInternet, addText and switchHousesLogicS may stay unset, as they are checked where they are
// used.
void EnergyBarLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dontHaveEnergy_NOFF", dontHaveEnergy_NOFF);
    needs.need("energyShowGet", energyShowGet);
    needs.need("adsListenerEnergy", adsListenerEnergy);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("statsLogicS", statsLogicS);
    needs.need("dogPlayLogicS", dogPlayLogicS);
}

void EnergyBarLogic::setTexts() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (addText && info && info->languageClassExtra)
        addText->setText(std::string(info->languageClassExtra->watchAnAdd(info->returnLanguage())));
}

void EnergyBarLogic::onEnergyBarClick() {
    // Tested before anything is hidden or paused, so an offline click has nothing to undo.
    if (!ReturnInfo::checkForInternet()) {
        if (noInternet) noInternet->setActive(true);
        return;
    }
    mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
    // Comes before the ad request, so the listener is already enabled when the ad starts.
    adsListenerEnergy->setEnabled(true);
    if (AdsNetwork::instance) AdsNetwork::instance->showRewardedVideoAd(kNoRewardId, std::string(kPlacement));
    dogPlayLogicS->pauseVideoPlayForAdds();
}

void EnergyBarLogic::resumePetVideo() {
    // Room 7 has its own resume call; without switchHousesLogicS the ordinary one is used.
    if (switchHousesLogicS && switchHousesLogicS->position == gardenRoom)
        dogPlayLogicS->resumeVideoPlayForAddsGarden();
    else
        dogPlayLogicS->resumeVideoPlayForAdds();
}

void EnergyBarLogic::afterCloseRewardedVideo() {
    dogReactsToTalkS->saySoMuchEnergyGot();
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
    energyShowGet->setActive(true);
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) {
        // Reset before the write, so amounts left in the holder are not given along with the
        // energy.
        carried->resetStatsValueHolder();
        carried->statsValueHolder[kEnergyNeed] = amount;
    }
    // Has to follow the write to the holder, or the new amount would not be there yet.
    statsLogicS->setStatsValue();
    dontHaveEnergy_NOFF->setActive(false);
}

void EnergyBarLogic::moveZaruAway() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->moveZaruAwayIfActive();
}

} // namespace paw
