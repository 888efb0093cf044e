#pragma once

#include <string_view>

namespace paw::engine {
class Component;
class Input;
struct ScreenKeyboard;
} // namespace paw::engine

// What the name boxes share.
namespace paw::nameBox {

inline constexpr std::string_view keypadEnterKey = "keypad enter";

// Return or the keypad Enter went down this frame, or the box's keyboard reports Done.
bool editConfirmed(const engine::Input& input, const engine::ScreenKeyboard* keyboard);
// Opens the on-screen keyboard empty; the box keeps it to watch for Done.
engine::ScreenKeyboard* openKeyboard(engine::Input& input);
// Triggers "ok" on the box's own animation.
void triggerOk(const engine::Component& box);
void goToHomeScene();

} // namespace paw::nameBox
