#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class InputField;
class Text;
struct ScreenKeyboard;
} // namespace paw::engine

namespace paw {

// The new pet's name box of the tutorial: offers the breed's default name, keeps the name short,
// saves it per breed and moves the tutorial on.
class applyButtonFirstLogic : public engine::Component {
public:
    static constexpr std::string_view tooLongNotice = "Name too long...";
    static constexpr int namingStep = 3, namingStepAgain = 4, nameSaidStep = 5;

    // In UTF-16 units, as the system's text boxes count them: an emoji counts two.
    int textMaxLength = 12;
    engine::Ref<engine::Text> getText;
    engine::Ref<engine::InputField> inputText;
    engine::ScreenKeyboard* keyboard = nullptr;
    engine::Ref<engine::Text> textSet;
    std::string inputString;

    // "Zevi", "Bramzo", or empty for a breed without one.
    static std::string_view defaultName(std::string_view breed);
    // The first `maxUnits` UTF-16 units of `text`, never half a character, as valid UTF-8 (bytes
    // that are no UTF-8 become U+FFFD, one unit each).
    static std::string cutToUtf16Units(std::string_view text, int maxUnits, bool& cut);

    void start() override;
    void update() override;

    void openKeyboardOnClick();
    void onValueChangedInputGetText(const std::string& pass);
    void onClickOk();
    void callanimationWritey();
    void changeSceneDelayed();
    std::string safetyText(std::string_view text);

private:
    void showGuarded();
};

} // namespace paw
