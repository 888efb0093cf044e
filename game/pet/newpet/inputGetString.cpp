/*
 * Runs a name box whose suggested name sits in btnText and whose typed text is read from getText.
 * Opening the keyboard blanks setTextTuk, and a confirmed edit fills it again; onClickOk() passes
 * the name on only in the multiplayer scene.
 */
#include "game/pet/newpet/inputGetString.hpp"

#include "engine/objects/Input.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/newpet/applyButtonFirstLogic.hpp"
#include "game/pet/newpet/nameBoxShared.hpp"

namespace paw {

void inputGetString::start() {
    std::string name = typed();
    if (name.empty()) name = applyButtonFirstLogic::defaultName(ReturnInfo::getBreed);
    // Replaces the typed or default name. Appending digit by digit keeps leading zeros: draws of
    // 0, 4 and 7 give "047".
    if (isQuibboGame) {
        name = arenaCaption;
        // Each digit is drawn on its own, in order.
        for (int digit = 0; digit < arenaDigits; ++digit)
            name += std::to_string(engine::Random::range(0, 10));
    }
    if (btnText) btnText->setText(name);
}

void inputGetString::update() {
    if (nameBox::editConfirmed(world().input(), keyboard)) onValueChangedInputGetText();
}

void inputGetString::openKeyboardOnClick() {
    keyboard = nameBox::openKeyboard(world().input());
    if (setTextTuk) setTextTuk->setText({});
}

void inputGetString::onValueChangedInputGetText() {
    if (setTextTuk) setTextTuk->setText(typed());
}

void inputGetString::onClickOk() {
    callanimationWritey();
    // Elsewhere the press ends with the OK trigger above and no name is handed over.
    if (selectCurrentSceneGet != multiplayerScene || !GameLogicMultiplayer::instance) return;
    // Confirming untouched keeps the name the box shows.
    std::string name = typed();
    if (name.empty() && btnText) name = btnText->text();
    GameLogicMultiplayer::instance->changePlayerName(name);
}

void inputGetString::callanimationWritey() {
    nameBox::triggerOk(*this);
}

void inputGetString::changeSceneDelayed() {
    nameBox::goToHomeScene();
}

// A missing label counts as nothing typed, so callers fall back on their own default.
std::string inputGetString::typed() const {
    return getText ? getText->text() : std::string();
}

} // namespace paw
