#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

class MainButtonsLogic;

// Checks the microphone again when the player comes back to the game, as from the system
// settings after a refusal; once done it switches itself off.
class permissionCheckUpdate : public engine::Component {
public:
    static constexpr std::string_view permissionIsKey = "permissionIs";
    static constexpr int granted = 1;
    static constexpr int notGranted = 2;

    // The talk button's usable state goes through the hub.
    engine::Ref<MainButtonsLogic> recordingCanvas;
    bool pauseHasBeen = false;

    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

    void doStuff();
};

} // namespace paw
