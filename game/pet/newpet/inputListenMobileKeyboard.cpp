#include "game/pet/newpet/inputListenMobileKeyboard.hpp"

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/InputField.hpp"
#include "engine/World.hpp"
#include "game/pet/newpet/nameBoxShared.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void inputListenMobileKeyboard::start() {
    if (AddTodoField)
        AddTodoField->onEndEdit().addListener(gameObject(), [this](const std::string&) { onEndEdit(); });
}

void inputListenMobileKeyboard::OnInputEvent() {
    mobileKeys = nameBox::openKeyboard(world().input());
}

void inputListenMobileKeyboard::onEndEdit() {
    // What was typed may be a name: it stays out of the log.
    if (nameBox::editConfirmed(world().input(), mobileKeys))
        spdlog::debug("inputListenMobileKeyboard: edit confirmed");
}

} // namespace paw
