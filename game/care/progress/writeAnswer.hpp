#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class GameObject;
class InputField;
class Text;
} // namespace paw::engine

namespace paw {

class DiplomaLogic;

// A typed answer: as a gate it shows its confirmation when the expected number is typed; as the
// diploma's name input it hands the typed name on.
class writeAnswer : public engine::Component {
public:
    static constexpr std::string_view defaultAnswer = "61437";

    // Set in the scene.
    bool changeNameInput = false;
    engine::Ref<DiplomaLogic> diplomaLogicS;
    engine::Ref<engine::InputField> inputGety;
    engine::Ref<engine::Text> textShowSet;
    engine::Ref<engine::GameObject> confirmAxes;
    // Five decimal digits; anything else falls back to the default.
    std::string expectedAnswer{defaultAnswer};

    std::string setMyString;
    bool onceYes = true;

    void onEnable() override;
    void update() override;

    void onValueChangedSetString();
    void onClickOk();
    void onClickOKname();
    void callanimationWritey();

    // The typed text is the answer, as it is, with a comma after its second digit, or that
    // preceded by "=".
    static bool isExpectedAnswer(std::string_view typed, std::string_view answer);

private:
    void takeText();
    std::string answer() const;
    bool keyboardOpened_ = false;
    bool focusPending_ = false;
};

} // namespace paw
