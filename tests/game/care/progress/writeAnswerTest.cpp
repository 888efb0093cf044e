/*
 * Tests a gate that reveals a confirmation object only when the right number is typed. The
 * accepted spellings are checked through the static comparison first, then through a small
 * hand-built gate with an input field, a text and a confirmation. Typed text goes into the field,
 * and the click handler or the return key makes the gate read it.
 */
#include "tests/support/CapturedLog.hpp"
#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/writeAnswer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace paw::test {
namespace {

// The digits may stand plain, with a comma before the last three, or with that comma and a leading
// equals sign. The match is exact, so a space, a point, a misplaced comma or an equals sign
// without the comma is refused.
TEST(writeAnswerCheck, AcceptsTheAnswerInItsThreeWrittenFormsOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"61437", true},   {"61,437", true},  {"=61,437", true}, {"61437 ", false}, {" 61437", false},
        {"61.437", false}, {"=61437", false}, {"6,1437", false}, {"", false},       {"61,437,", false}};
    for (const auto& [typed, accepted] : cases)
        EXPECT_EQ(writeAnswer::isExpectedAnswer(typed, "61437"), accepted) << '"' << typed << '"';
}

struct WriteAnswerGate : ::testing::Test {
    TestGame game;
    engine::InputField* field = nullptr;
    engine::Text* shown = nullptr;
    engine::GameObject* confirm = nullptr;
    writeAnswer* gate = nullptr;

    void SetUp() override {
        engine::World& world = game.world();
        engine::GameObject& holder = world.createUIObject("gate");
        // The holder stays inactive while its fields are wired. Each test activates it afterwards,
        // once its own settings are in place.
        holder.setActive(false);
        field = &world.createUIObject("inputGety", &holder.transform()).addComponent<engine::InputField>();
        shown = &world.createUIObject("textShowSet", &holder.transform()).addComponent<engine::Text>();
        confirm = &world.createUIObject("confirmAxes", &holder.transform());
        confirm->setActive(false);
        gate = &holder.addComponent<writeAnswer>();
        gate->inputGety = field;
        gate->textShowSet = shown;
        gate->confirmAxes = confirm;
    }
    void typeAndCheck(const std::string& typed) {
        field->setText(typed);
        gate->onClickOk();
    }
};

TEST_F(WriteAnswerGate, OpensTheKeyboardAndShowsTheConfirmationOnlyForTheAnswer) {
    gate->gameObject().setActive(true);
    game.frame();
    EXPECT_EQ(game.world().input().keyboard().status, engine::ScreenKeyboard::Status::Visible);
    typeAndCheck("61.437");
    EXPECT_FALSE(confirm->activeSelf());
    typeAndCheck("=61,437");
    EXPECT_TRUE(confirm->activeSelf());
    // The text is kept as typed, with its equals sign and comma, not reduced to digits.
    EXPECT_EQ(gate->setMyString, "=61,437");
}

TEST_F(WriteAnswerGate, TheAnswerIsASettingAndABadOneFallsBackWithoutLoggingWhatWasTyped) {
    gate->expectedAnswer = "12345";
    gate->gameObject().setActive(true);
    typeAndCheck("61437");
    EXPECT_FALSE(confirm->activeSelf());
    typeAndCheck("12,345");
    EXPECT_TRUE(confirm->activeSelf());

    confirm->setActive(false);
    // A letter makes this setting unusable, so the gate falls back to 61437, and it logs the
    // reason without the typed text or the fallback answer.
    gate->expectedAnswer = "12a45";
    CapturedLog log;
    typeAndCheck("secret99");
    typeAndCheck("61437");
    EXPECT_TRUE(confirm->activeSelf());
    EXPECT_TRUE(log.contains("expected answer is not five digits"));
    EXPECT_FALSE(log.contains("secret99"));
    EXPECT_FALSE(log.contains("61437"));
}

TEST_F(WriteAnswerGate, ReturnTakesTheTypedTextIntoTheMirror) {
    gate->changeNameInput = true;
    gate->gameObject().setActive(true);
    field->setText("Ana");
    // A frame without the return key must leave the mirror text empty: typing alone does not copy
    // anything.
    game.frame();
    EXPECT_EQ(shown->text(), "");
    engine::InputEvent key;
    key.kind = engine::InputEvent::Kind::KeyDown;
    key.key = "return";
    game.world().input().push(key);
    game.frame();
    EXPECT_EQ(gate->setMyString, "Ana");
    EXPECT_EQ(shown->text(), "Ana");
    EXPECT_FALSE(gate->onceYes);
}

} // namespace
} // namespace paw::test
