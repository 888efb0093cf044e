/*
 * Checks that an input event on the listener reopens the world's keyboard with no text and keeps a
 * pointer to that same keyboard.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "game/pet/newpet/inputListenMobileKeyboard.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

TEST(KeyboardListener, OpensTheKeyboardEmpty) {
    TestGame game;
    auto& listener = game.world().createObject("field").addComponent<inputListenMobileKeyboard>();
    game.frame();
    // The keyboard first holds "old", so an empty text afterwards must come from the listener's
    // call.
    game.world().input().openKeyboard("old");
    listener.OnInputEvent();
    EXPECT_EQ(listener.mobileKeys, &game.world().input().keyboard());
    EXPECT_EQ(listener.mobileKeys->status, engine::ScreenKeyboard::Status::Visible);
    EXPECT_EQ(listener.mobileKeys->text, "");
}

} // namespace
} // namespace paw::test
