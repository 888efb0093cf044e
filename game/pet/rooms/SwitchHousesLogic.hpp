#pragma once

#include "engine/Component.hpp"

namespace paw {

// The room switcher of the home.
class SwitchHousesLogic : public engine::Component {
public:
    // The home offers the social-page reward.
    // TODO(pet): not built yet
    bool setFacebookShow = false;
    // The room on screen: 1 living room, 2 kitchen, 3 bedroom, 4 bathroom, 5 your room, 6 outdoors,
    // 7 garden.
    int position = 1;
    // Whether the room arrows take presses.
    // TODO(pet): not built yet
    bool clickableSwitcher = true;

    // TODO(pet): not built yet
    void livingRoomSetOnlySceneChange() { position = 1; }
    // TODO(pet): not built yet
    void setClickableSwitcher(bool clickable) { clickableSwitcher = clickable; }
};

} // namespace paw
