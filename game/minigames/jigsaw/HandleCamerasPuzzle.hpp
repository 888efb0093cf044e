#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <vector>

namespace paw {

class CancelMiniGames;
class DogPlayLogic;
class MainButtonsLogic;
class SwitchHousesLogic;
class activateBreedTouch;

// On the jigsaw overlay: puts the home away while it is open and brings back what was shown.
class HandleCamerasPuzzle : public engine::Component {
public:
    static constexpr float handDelay = 0.3f;
    // ---- set in the scene ----
    // The home's cameras, canvases and room objects the overlay covers.
    std::vector<engine::Ref<engine::GameObject>> homeObjects;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<CancelMiniGames> cancelMiniGames;
    engine::Ref<SwitchHousesLogic> switchHouses;
    engine::Ref<MainButtonsLogic> mainBtnsLogic;
    // The pet's head and body touch zones: presses through the puzzle camera must not reach them.
    engine::Ref<engine::GameObject> touchZones;
    engine::Ref<activateBreedTouch> pettingReset;
    engine::Ref<engine::GameObject> watchAndAdd;
    engine::Ref<engine::GameObject> gameCanvas;
    std::array<engine::Ref<engine::GameObject>, 3> choices;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;

private:
    void pointAtFirstChoice();
    // What the opening hid, so closing shows exactly those again.
    std::vector<engine::Ref<engine::GameObject>> hidden_;
};

} // namespace paw
