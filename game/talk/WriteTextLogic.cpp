/*
 * Runs the typing box, the written way to talk to the pet or ask a fortune. While it is open,
 * lateUpdate copies the keyboard's text into setMyString, and update shows it and watches for a
 * submit. A submit key, a finished keyboard or the OK button ends in handOn, which picks the
 * receiver by DogReactsToTalk::TalkOrFortune.
 */
#include "game/talk/WriteTextLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Utf8.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/InputField.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {
constexpr std::array<std::string_view, 3> kSubmitKeys{"return", "keypad enter", "end"};

// At most `characters` UTF-8 characters: the box's limit holds for the keyboard's text too.
std::string cut(std::string text, int characters) {
    // The limit counts characters, not bytes, so a letter of several bytes is never split. A
    // negative limit becomes 0; cast to size_t as it is, it would turn into a huge number.
    text.resize(engine::utf8PrefixBytes(text, static_cast<size_t>(std::max(characters, 0))));
    return text;
}
} // namespace

void WriteTextLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("inputGety", inputGety);
    needs.need("dogPlayLogic", dogPlayLogic);
    needs.need("callThisScript", callThisScript);
    needs.need("touchObject", touchObject);
}

void WriteTextLogic::onEnable() {
    world().input().openKeyboard("");
    onceYes = true;
    setMyString.clear();
    inputGety->setText("");
    touchObject->setActive(false);
    // Typing goes straight into the field; it is enabled after this box.
    focusPending_ = true;
}

bool WriteTextLogic::inMainLoop() const {
    return dogPlayLogic->isInMainLoop();
}

void WriteTextLogic::showTyped() {
    inputGety->setText(setMyString);
}

void WriteTextLogic::lateUpdate() {
    setMyString = cut(world().input().keyboard().text, maxCharacters);
}

void WriteTextLogic::update() {
    engine::Input& input = world().input();
    if (focusPending_) {
        focusPending_ = false;
        inputGety->activateInputField();
    }
    const auto status = input.keyboard().status;
    // A tap elsewhere (a notice, the OK button) leaves the box open: typing goes on into it.
    if (status == engine::ScreenKeyboard::Status::LostFocus) focusPending_ = true;
    // A keyboard that is up again allows another submit after the last one.
    if (status == engine::ScreenKeyboard::Status::Visible) onceYes = true;
    const bool submitKey = std::any_of(kSubmitKeys.begin(), kSubmitKeys.end(),
                                       [&](std::string_view k) { return input.getKeyDown(k); });
    if (submitKey || input.getMouseButtonDown(0) || !input.inputString().empty()) showTyped();
    // Done can last for several frames; onceYes lets the text through once.
    if (!onceYes || !(submitKey || status == engine::ScreenKeyboard::Status::Done)) return;
    showTyped();
    isInMain = inMainLoop();
    // Leaves onceYes set, so the text is tried again while the keyboard still reports Done.
    if (!isInMain) return;
    onceYes = false;
    handOn(setMyString);
}

void WriteTextLogic::onClickOk() {
    // Reads the field itself, not the copy last taken from the keyboard.
    setMyString = inputGety->text();
    if (inMainLoop()) handOn(setMyString);
}

void WriteTextLogic::onValueChangedSetString() {
    setMyString = cut(world().input().keyboard().text, maxCharacters);
}

void WriteTextLogic::handOn(const std::string& text) {
    // Fortune text returns early, without setting onResultIs or playing the "ok" trigger.
    if (DogReactsToTalk::TalkOrFortune != 0) {
        callThisScript->textFromWriteFortune(text);
        return;
    }
    DogReactsToTalk::onResultIs = true;
    callThisScript->textFromWriteReact(text);
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger("ok");
}

void WriteTextLogic::onDisable() {
    // onEnable switched touchObject off; when the box closes, dogPlayLogic decides about touch.
    dogPlayLogic->setTouchActiveIfInMain();
}

} // namespace paw
