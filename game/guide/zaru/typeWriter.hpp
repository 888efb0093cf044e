#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

// Types a text into its field one character a frame at most; the untyped rest already takes its
// place invisibly, so the lines do not reflow. At the end the next button lights up.
class typeWriter : public engine::Component {
public:
    static constexpr std::string_view hiddenOpen = "<color=#00000000>";
    static constexpr std::string_view hiddenClose = "</color>";

    engine::Ref<engine::GameObject> HandTutGlobal_NOFF;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::Text> uiText;
    std::string textToWrite;
    int characterIndex = 0;
    float timePerCharacter = 0;
    float timer = 0;
    bool invisibleCharacters = false;
    bool finished = true;
    bool showBtn = true;

    void awake() override;
    void update() override;

    void startWriting(std::string text, float timePerCharacterSet, bool invisible, bool showButton);
    void showBtnEnable();
    void showHandHelperBtn();
    void canceHelperBtn() { cancelInvoke("showHandHelperBtn"); }

private:
    void showTyped();
};

} // namespace paw
