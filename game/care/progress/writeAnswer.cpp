/*
 * Takes typed text from an input field and uses it as a gate's answer or as a name. onEnable
 * chooses between focusing the field and opening the screen keyboard, and update watches for the
 * end of typing. Both paths, like the change event, store the text in setMyString, which the two
 * OK handlers use.
 */
#include "game/care/progress/writeAnswer.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/DiplomaLogic.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace paw {

namespace {
constexpr std::size_t kAnswerDigits = 5, kCommaAfter = 2;
constexpr std::array<std::string_view, 3> kTakeKeys{"return", "keypad enter", "end"};

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

// For the answer "12345" it accepts "12345", "12,345" and "=12,345", but not "=12345". The answer
// needs at least two characters, or substr would throw; answer() hands over five digits.
bool writeAnswer::isExpectedAnswer(std::string_view typed, std::string_view answer) {
    if (typed == answer) return true;
    const std::string written =
        std::string(answer.substr(0, kCommaAfter)) + "," + std::string(answer.substr(kCommaAfter));
    return typed == written || typed == "=" + written;
}

// Checked on each call, so a wrong length or a character other than a digit logs an error and
// gives the default.
std::string writeAnswer::answer() const {
    if (expectedAnswer.size() == kAnswerDigits && allDigits(expectedAnswer)) return expectedAnswer;
    spdlog::error("writeAnswer: the expected answer is not five digits; the default is used");
    return std::string(defaultAnswer);
}

void writeAnswer::onEnable() {
    onceYes = true;
    keyboardOpened_ = false;
    // The name is typed at once, without a tap on the field first; the field is enabled after us.
    focusPending_ = changeNameInput;
    if (changeNameInput) return;
    world().input().openKeyboard("");
    keyboardOpened_ = true;
}

void writeAnswer::update() {
    // Done once, in the first update after enabling, when the field has been enabled too.
    if (focusPending_) {
        focusPending_ = false;
        if (inputGety) inputGety->activateInputField();
    }
    engine::Input& input = world().input();
    if (keyboardOpened_) {
        const auto status = input.keyboard().status;
        // onceYes lets one finished entry through: Done may last for many frames, and the text is
        // taken in the first. Seeing the keyboard again arms it for the next entry.
        if (status == engine::ScreenKeyboard::Status::Visible) onceYes = true;
        if (status == engine::ScreenKeyboard::Status::Done && onceYes) {
            onceYes = false;
            takeText();
        }
    }
    if (std::any_of(kTakeKeys.begin(), kTakeKeys.end(),
                    [&input](std::string_view key) { return input.getKeyDown(key); })) {
        // Clears the flag so that a Done after this key does not take the text a second time.
        onceYes = false;
        takeText();
    }
}

void writeAnswer::takeText() {
    if (inputGety) setMyString = inputGety->text();
    if (textShowSet) textShowSet->setText(setMyString);
}

void writeAnswer::onValueChangedSetString() {
    takeText();
}

void writeAnswer::onClickOk() {
    if (textShowSet) textShowSet->setText(setMyString);
    if (inputGety) setMyString = inputGety->text();
    if (confirmAxes && isExpectedAnswer(setMyString, answer())) confirmAxes->setActive(true);
}

// Hands on the text last taken, without reading the field again.
void writeAnswer::onClickOKname() {
    if (diplomaLogicS) diplomaLogicS->setYourNameOnOKclick(setMyString);
}

void writeAnswer::callanimationWritey() {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("ok");
}

} // namespace paw
