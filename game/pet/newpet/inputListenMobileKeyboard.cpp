#include "game/pet/newpet/inputListenMobileKeyboard.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/objects/World.hpp"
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
