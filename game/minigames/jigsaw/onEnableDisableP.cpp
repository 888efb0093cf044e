/*
 * Shows the pause and move buttons after a delay and hides them at once when this component is
 * disabled.
 */
#include "game/minigames/jigsaw/onEnableDisableP.hpp"

#include "engine/objects/GameObject.hpp"

namespace paw {

void onEnableDisableP::onDisable() { showButtons(false); }

void onEnableDisableP::callEnableObjectsShowUI() {
    invoke("enableD", showDelay, [this] { showButtons(true); });
}

void onEnableDisableP::showButtons(bool on) {
    // Either button may be unset without affecting the other.
    for (const auto& b : {pauseB, moveB})
        if (b) b->setActive(on);
}

} // namespace paw
