/*
 * Tests a text field from focus to the end of its edit. A tap gives it focus and shows the screen
 * keyboard; typed text then passes through the character limit into the field, its label and the
 * keyboard's copy. Return or a press elsewhere ends the edit, each leaving its own keyboard
 * status, and the lists of changes and ends record what listeners were told.
 */
#include "UiFixture.hpp"

#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

using namespace paw::engine;

namespace {

// Outlives the world: the field still ends its edit while the world tears down.
struct Heard {
    std::vector<std::string> changes, ends;
};

// Heard comes first among the bases, so it is built first and destroyed last, after the world
// whose listeners write into it.
struct UiInputField : Heard, paw::engine::test::UiFixture {
    GameObject& fieldObject = element("NameField", {100, 300, 400, 60});
    InputField& field = fieldObject.addComponent<InputField>();
    GameObject& placeholder = element("Placeholder", {100, 300, 400, 60}, &fieldObject);
    Text& label = element("Text", {100, 300, 400, 60}, &fieldObject).addComponent<Text>();

    UiInputField() {
        field.setPlaceholder(&placeholder);
        field.setTextComponent(&label);
        field.onValueChanged().addListener(field, [this](const std::string& s) { changes.push_back(s); });
        field.onEndEdit().addListener(field, [this](const std::string& s) { ends.push_back(s); });
    }
    ScreenKeyboard& keyboard() { return world.input().keyboard(); }
};

TEST_F(UiInputField, TypingWhileFocusedEndsOnReturn) {
    // Without focus the text goes nowhere, and it is not kept for later either: the field starts
    // empty after the tap.
    type("ignored");
    EXPECT_EQ(field.text(), "");
    tap(fieldObject);
    ASSERT_TRUE(field.isFocused());
    EXPECT_EQ(keyboard().status, ScreenKeyboard::Status::Visible);

    type("Re");
    type("x");
    key(std::string(InputField::backspaceKey));
    type("ks");
    EXPECT_EQ(field.text(), "Reks");
    EXPECT_EQ(label.text(), "Reks");
    EXPECT_FALSE(placeholder.activeSelf());
    EXPECT_EQ(keyboard().text, "Reks");

    key(std::string(InputField::returnKey));
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(keyboard().status, ScreenKeyboard::Status::Done);
    type("!");
    EXPECT_EQ(field.text(), "Reks");
    // One entry for each edit, the backspace included, which is why "Re" appears twice. The text
    // typed before the focus and after the return adds none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Re", "Rex", "Re", "Reks"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Reks"}));
}

TEST_F(UiInputField, LimitCountsCharactersNotBytes) {
    field.setCharacterLimit(4);
    tap(fieldObject);
    type("Fran");
    // Two bytes but one character. Four characters are already there, so it is refused whole.
    type("ç");
    EXPECT_EQ(field.text(), "Fran");
    key(std::string(InputField::backspaceKey));
    // One place is free after the backspace. The input is cut to fit and not refused, so "ç" goes
    // in and "aise" is dropped.
    type("çaise");
    EXPECT_EQ(field.text(), "Fraç");
    key(std::string(InputField::backspaceKey));
    // The backspace takes away both bytes of "ç", leaving no half character behind.
    EXPECT_EQ(field.text(), "Fra");
    EXPECT_EQ(keyboard().text, "Fra");
    // One more than the three characters left: a backspace in an empty field does nothing.
    for (int i = 0; i < 4; ++i)
        key(std::string(InputField::backspaceKey));
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(placeholder.activeSelf());
}

// Typed bytes that are no UTF-8 (a broken input method, a pasted binary) show as U+FFFD, each
// one character of the limit, and the keyboard's text is the same valid string.
TEST_F(UiInputField, BytesThatAreNoUtf8ArriveAsReplacementCharacters) {
    field.setCharacterLimit(4);
    tap(fieldObject);
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte character whose second byte is
    // missing. Each becomes one U+FFFD, so with the "a" three of the four places are taken and "b"
    // is the last to fit.
    type("a\xFF\xC3");
    EXPECT_EQ(field.text(), "a\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(world.input().inputString(), field.text());
    type("bcd");
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(field.text(), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
    EXPECT_EQ(keyboard().text, field.text());
}

TEST_F(UiInputField, PressElsewhereEndsTheEdit) {
    tap(fieldObject);
    type("Bo");
    // Outside the field, which covers x 100 to 500 and y 300 to 360. The edit still ends with its
    // text reported, as it does on return, but the keyboard shows LostFocus and not Done.
    tap(Vector2{1000, 50});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(keyboard().status, ScreenKeyboard::Status::LostFocus);
    EXPECT_EQ(ends, (std::vector<std::string>{"Bo"}));
    type("b");
    EXPECT_EQ(field.text(), "Bo");
}

TEST_F(UiInputField, NotInteractableNeverFocuses) {
    field.setInteractable(false);
    tap(fieldObject);
    type("x");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(keyboard().status, ScreenKeyboard::Status::Closed);
}

} // namespace
