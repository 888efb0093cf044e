#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

class DogPlayLogic;
class SleepLogic;
class lightSwitchLogic;

// Poking the sleeping pet awake with the light on: every poke may wake it, the fourth always does.
class sleepWakeUpLogic : public engine::Component {
public:
    static constexpr std::string_view bodyTag = "Body";
    static constexpr float pokeMove = 0.5f;

    // ---- set in the scene ----
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<SleepLogic> sleepLogicS;
    engine::Ref<lightSwitchLogic> lightSwitchLogicS;

    int count = 0;
    bool doNaht = false;
    bool listenMovement = false;
    float startPosX = 0, startPosY = 0, currentPosX = 0, currentPosY = 0;
    bool onceThanStop = false, startedPetting = false;
    bool isInMainLoop = false, hasEndedPetting = true;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUp() override;

    void wakeUp();
    void bugFix();
    void callThisToResetFromPuzzle();
};

} // namespace paw
