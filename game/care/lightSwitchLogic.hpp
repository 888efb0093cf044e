#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

class DogPlayLogic;
class activateBreedTouch;
class MainButtonsLogic;

// The bedroom's light switch and the sleeping pet.
class lightSwitchLogic : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<activateBreedTouch> activateBreedTouchS;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;

    // TODO(care): not built yet
    void showWakeMeUp() {}
    // TODO(care): not built yet
    bool switchClickable = true;
    // TODO(care): not built yet
    void setSwitchClickable(bool clickable) { switchClickable = clickable; }
    // The switch button: off sends an awake, idling pet to sleep; on wakes it.
    // TODO(care): not built yet
    void onClick();
};

} // namespace paw
