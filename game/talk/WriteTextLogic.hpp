#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class InputField;
}

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;

// The typed-input box: a sentence typed to the pet (or a question to the fortune ball), handed on
// by Return, keypad Enter, End, the keyboard's done or the OK button.
class WriteTextLogic : public engine::Component {
public:
    // The longest sentence the box takes, in characters.
    static constexpr int maxCharacters = 200;

    // ---- set in the scene ----
    engine::Ref<engine::InputField> inputGety;
    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<DogReactsToTalk> callThisScript;
    engine::Ref<engine::GameObject> touchObject;

    // ---- state ----
    std::string setMyString;
    bool onceYes = true;
    bool isInMain = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;

    void onClickOk();
    void onValueChangedSetString();

private:
    bool inMainLoop() const;
    void showTyped();
    void handOn(const std::string& text);
    bool focusPending_ = false;
};

} // namespace paw
