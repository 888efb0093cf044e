#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class InputField;
struct ScreenKeyboard;
} // namespace paw::engine

namespace paw {

// Opens the on-screen keyboard for a text field.
class inputListenMobileKeyboard : public engine::Component {
public:
    engine::ScreenKeyboard* mobileKeys = nullptr;
    engine::Ref<engine::InputField> AddTodoField;

    void start() override;

    void OnInputEvent();

private:
    void onEndEdit();
};

} // namespace paw
