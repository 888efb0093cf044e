#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
} // namespace paw::engine

namespace paw {

class AdsNetworkListenerEnergy;
class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class SwitchHousesLogic;
class statsLogic;

// The energy offer beside the energy bar: a rewarded ad for energy. It also gives the energy won
// in the sheep game of a sleep; any such gain closes the no-energy window.
class EnergyBarLogic : public engine::Component {
public:
    static constexpr int gardenRoom = 7;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> dontHaveEnergy_NOFF;
    engine::Ref<engine::GameObject> energyShowGet;
    engine::Ref<engine::GameObject> noInternet;
    engine::Ref<engine::Text> addText;
    engine::Ref<AdsNetworkListenerEnergy> adsListenerEnergy;
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<statsLogic> statsLogicS;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    int energyValueGive = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override { setTexts(); }

    void setTexts();
    void onEnergyBarClick();
    void afterCloseRewardedVideo();
    void afterCloseRewardedVideoOnlyResumeVideo();
    void afterCloseAdsNoReward();
    void giveEnergyAfterSheeps(int giveThisMuchEnergy);
    void moveZaruAway();

private:
    void resumePetVideo();
    void giveEnergy(int amount);
};

} // namespace paw
