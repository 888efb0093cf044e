#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

#include <string_view>

namespace paw {

// The room switcher of the home.
class SwitchHousesLogic : public engine::Component {
public:
    static constexpr std::string_view objectName = "SwitchHouses";
    // The home offers the social-page reward.
    // TODO(pet): not built yet
    bool setFacebookShow = false;
    // The room on screen: 1 living room, 2 kitchen, 3 bedroom, 4 bathroom, 5 your room, 6 outdoors,
    // 7 garden.
    int position = 1;
    // The magic-poof effect shown on a helper's room change; set in the scene.
    // TODO(pet): not built yet
    engine::Ref<engine::GameObject> sfxMagicPoof;

    // TODO(pet): not built yet
    void start() override { livingRoomSetOnlySceneChange(); }
    // Only the hub's step of entering the living room, so its menu works before the rooms exist.
    // TODO(pet): not built yet
    void livingRoomSetOnlySceneChange() { hubSetHouse(1); }
    // TODO(pet): not built yet
    void changeHouseLogic(int house, bool /*skipButtons*/) { hubSetHouse(house); }
    // TODO(pet): not built yet
    void setClickableSwitcher(bool clickable) { clickableSwitcher = clickable; }
    // TODO(pet): not built yet
    bool isClickableSwitcher() const { return clickableSwitcher; }
    // TODO(pet): not built yet
    void youRoomSetHelper() { hubSetHouse(5); }
    // TODO(pet): not built yet
    void youRoomSetRandomEvenets() {}
    // TODO(pet): not built yet
    void showOnlyTransitionNice() {}
    // TODO(pet): not built yet
    void livingRoomSetWithoutButtonsPresentationInfoTransToo() {}
    // TODO(pet): not built yet
    void kitchenSetTutorial() {}
    // TODO(pet): not built yet
    void bathroomSetTutorial() {}

private:
    void hubSetHouse(int house) {
        position = house;
        if (engine::GameObject* hub = world().find(sceneObjects::ButtonsScript))
            if (auto* buttons = hub->getComponent<MainButtonsLogic>())
                buttons->setActionButtonLogicForHouse(house);
    }
    bool clickableSwitcher = true;
};

} // namespace paw
