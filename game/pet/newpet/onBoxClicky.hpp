#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
} // namespace paw::engine
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// The naming screen's adoption box: five presses open it, the new pet is named and shown, and then
// the player is asked to name it.
class onBoxClicky : public engine::Component {
public:
    static constexpr int pressesToOpen = 5;
    static constexpr float dropFxDelay = 0.3f;
    static constexpr float congratulationDelay = 0.7f;
    static constexpr float namePromptDelay = 6;
    static constexpr float pleaseNameDelay = 1;
    static constexpr float handDelay = 0.5f;
    static constexpr float hideParentDelay = 2;
    static constexpr std::string_view borderCollieName = "Border Collie";
    static constexpr std::string_view shibaInuName = "Shiba Inu";

    engine::Ref<engine::GameObject> applyNameBtn;
    // Showing one of these plays its sound.
    engine::Ref<engine::GameObject> openBoxSfx, happyVileSfx, bravoSoundSfx;
    engine::Ref<platform::AudioSourceComponent> boxShakeSfx;
    engine::Ref<engine::GameObject> fireworks, onDropFx, onClickFx, onOpenFx;
    // Triggers "in", "in2" and "out".
    engine::Ref<engine::Text> textIntro;
    engine::Ref<engine::GameObject> writeNameHere;
    engine::Ref<engine::Animator> dogAnimator;
    // Triggers "click" and "open".
    engine::Ref<engine::Animator> boxyAnimator;
    int clickCount = 0;

    void start() override;
    void onPointerDown(const engine::PointerEvent& event) override;

    // One press of the primary pointer on the box.
    void press();

private:
    void openBox();
    void setCOngratulationsText();
    void showNameSet();
    void pleaseNameYourPet();
    void delayShowHand();
    void introTrigger(std::string_view trigger);
};

} // namespace paw
