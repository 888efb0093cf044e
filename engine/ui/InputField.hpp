#pragma once

#include "engine/objects/Input.hpp"
#include "engine/objects/KeyboardTarget.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

#include <string>

namespace paw::engine {

class Text;

// A one-line text entry. A click focuses it and opens the on-screen keyboard; typed text appends
// while it has focus, backspace deletes, return ends the edit, and so does a press elsewhere.
class InputField : public Selectable, public KeyboardTarget {
public:
    static constexpr std::string_view backspaceKey = "backspace";
    static constexpr std::string_view returnKey = "return";

    const std::string& text() const { return text_; }
    // Cut to the character limit; listeners hear each change.
    void setText(std::string text);
    // In characters, not bytes; 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    // Shown while the text is empty.
    GameObject* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(GameObject* placeholder);
    // The label that shows the typed text.
    void setTextComponent(Text* label);

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void onPointerClick(const PointerEvent&) override;
    void onTextInput(std::string_view typed) override;
    void onKeyDown(std::string_view key) override;
    void onDeselect() override { endEdit(ScreenKeyboard::Status::LostFocus); }
    void onEnable() override { show(); }
    void onDisable() override;

private:
    void change(std::string text);
    void endEdit(ScreenKeyboard::Status keyboardStatus);
    void show();

    std::string text_;
    int characterLimit_ = 0;
    Ref<GameObject> placeholder_;
    Ref<Text> label_;
    bool focused_ = false;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

} // namespace paw::engine
