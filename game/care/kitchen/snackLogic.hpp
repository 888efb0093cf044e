#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

class DogPlayLogic;
class MainButtonsLogic;
class SnackAddWatchLogic;

// The snack button: a snack in hand is eaten, without one the pet begs and the ad offer opens.
class snackLogic : public engine::Component {
public:
    static constexpr std::string_view snackGivenKey = "snackGiven";
    static constexpr int snackStep = 63;
    static constexpr int snackRequest = 3;
    static constexpr float resetDelay = 0.5f;
    static constexpr float tutorialWindowDelay = 4.5f;

    // ---- set in the scene ----
    engine::Ref<MainButtonsLogic> buttonsScript;
    engine::Ref<SnackAddWatchLogic> SnackAddWatchLogicS;
    engine::Ref<DogPlayLogic> videoScriptCall;

    int snackGiven = 0;

    void start() override;

    void onSnackClick();
    void showWindowForSnackTutorial();
    void hideAllButtons();

private:
    bool snackBeingEaten() const;
};

} // namespace paw
