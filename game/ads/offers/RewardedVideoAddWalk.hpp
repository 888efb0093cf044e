/*
 * Declares the component that links a vehicle level's ad buttons to their payouts. The show
 * methods start a request, and onAddClosed settles it from the mediator's shared state, so it must
 * run after that state has its final sign. The scene references may be left unset, since the code
 * checks each one before using it.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

class AdsNetworkListenerWalkGame;
class DefaultVehicleValues;
class EndLogic;
class translateYouGotWalk;

// A vehicle level's rewarded ads and what they give: an extra life, the coins again with double XP,
// or Zaru's help.
class RewardedVideoAddWalk : public engine::Component {
public:
    static constexpr std::string_view objectName = "RewardedVideoAddsWalk";
    // These must stay the exact negatives of the ids onAddClosed switches on: -2 is requested, 2
    // is paid.
    static constexpr int lifeReward = -1, coinsReward = -2, endCoinsReward = -3;
    static constexpr std::string_view lifePlacement = "skate_game_get_life";
    static constexpr std::string_view coinsPlacement = "skate_game_double_coins";
    // Positions for AfterRewardsAnimationChange, not reward ids.
    static constexpr int doubleReward = 0, extraLife = 1;

    // ---- set in the scene ----
    engine::Ref<AdsNetworkListenerWalkGame> adsNetworkListener;
    engine::Ref<engine::GameObject> noInternet;
    engine::Ref<engine::GameObject> RestartGameButton;
    engine::Ref<engine::GameObject> objectWalkCoinsGot;
    engine::Ref<translateYouGotWalk> translateWalkCoins;
    engine::Ref<DefaultVehicleValues> vehicleValues;

    void onEnable() override;

    void showAddLife();
    void showAddCoins();
    void showAddCoinsEnd();
    void showAdd();
    void onAddClosed();
    void onIntesrtitalClose();
    void AfterRewardsAnimationChange(int pos);
    void doubleXps();
    void setZaruOnPet();

private:
    // Returns false only when offline, which lets showAddCoinsEnd react.
    bool request(int reward, std::string_view placement, engine::GameObject* offline);
    void coinsAgain();
    void extraLifeGiven(std::string_view word);
    EndLogic* endPanel() const;
    static void sendReward(std::string_view word);
};

} // namespace paw
