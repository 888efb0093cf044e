/*
 * Sends every edit of the text through change(), which cleans, cuts, stores and shows it, then
 * tells the listeners. An edit begins in activateInputField() and ends in endEdit(); typing and
 * keys outside it are ignored.
 */
#include "engine/ui/InputField.hpp"

#include "engine/objects/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "engine/math/Utf8.hpp"

#include <algorithm>

namespace paw::engine {


void InputField::setText(std::string text) {
    change(std::move(text));
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    // Runs the present text through again, so a lower limit cuts it at once.
    change(text_);
}

void InputField::setPlaceholder(GameObject* placeholder) {
    placeholder_ = placeholder;
    show();
}

void InputField::setTextComponent(Text* label) {
    label_ = label;
    show();
}

void InputField::change(std::string text) {
    text = validUtf8(text);
    if (characterLimit_ > 0) text.resize(utf8PrefixBytes(text, static_cast<size_t>(characterLimit_)));
    // The keyboard model already took what was typed; it shows what the field kept.
    if (focused_) world().input().keyboard().text = text;
    // Comes after the keyboard is written, so refused typing is taken back there too: with limit
    // 3, "abcd" is cut to the unchanged "abc".
    if (text == text_) return;
    text_ = std::move(text);
    show();
    onValueChanged_.invoke(text_);
}

void InputField::show() {
    if (placeholder_) placeholder_->setActive(text_.empty());
    if (label_) label_->setText(text_);
}

void InputField::activateInputField() {
    if (focused_ || !interactable() || !isActiveAndEnabled()) return;
    world().eventSystem().setSelected(&gameObject());
    focused_ = true;
    world().input().openKeyboard(text_);
}

void InputField::deactivateInputField() {
    endEdit(ScreenKeyboard::Status::Done);
}

void InputField::endEdit(ScreenKeyboard::Status keyboardStatus) {
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field does not end the edit
    // twice.
    focused_ = false;
    world().input().keyboard().status = keyboardStatus;
    onEndEdit_.invoke(text_);
}

void InputField::onPointerClick(const PointerEvent&) {
    activateInputField();
}

void InputField::onTextInput(std::string_view typed) {
    if (focused_) change(text_ + std::string(typed));
}

void InputField::onKeyDown(std::string_view key) {
    if (!focused_) return;
    if (key == returnKey) {
        deactivateInputField();
    } else if (key == backspaceKey && !text_.empty()) {
        // Drops a whole character, not a byte: "né" has 2 characters in 3 bytes, and 1 byte is
        // kept.
        change(text_.substr(0, utf8PrefixBytes(text_, utf8Characters(text_) - 1)));
    }
}

void InputField::onDisable() {
    endEdit(ScreenKeyboard::Status::LostFocus);
    Selectable::onDisable();
}

} // namespace paw::engine
