/*
 * Gives the name boxes one way to open the on-screen keyboard, notice a finished edit, play the
 * box's own animation and leave for the home scene. No state is kept here, so each box holds on to
 * the keyboard pointer it was given.
 */
#include "game/pet/newpet/nameBoxShared.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Input.hpp"
#include "engine/ui/InputField.hpp"
#include "game/core/flow/GameManager.hpp"

namespace paw::nameBox {

namespace {
constexpr int kHomeScene = 3;
}

// A null keyboard is allowed; then only the two keys can confirm the edit.
bool editConfirmed(const engine::Input& input, const engine::ScreenKeyboard* keyboard) {
    const bool done = keyboard && keyboard->status == engine::ScreenKeyboard::Status::Done;
    return input.getKeyDown(engine::InputField::returnKey) || input.getKeyDown(keypadEnterKey) || done;
}

engine::ScreenKeyboard* openKeyboard(engine::Input& input) {
    input.openKeyboard({});
    return &input.keyboard();
}

void triggerOk(const engine::Component& box) {
    if (auto* animator = box.getComponent<engine::Animator>()) animator->setTrigger("ok");
}

void goToHomeScene() {
    if (GameManager* manager = GameManager::Instance()) manager->goToScene(kHomeScene);
}

} // namespace paw::nameBox
