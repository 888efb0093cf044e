/*
 * Runs the jigsaw's in-game screen: opening it lifts the pause and sets the background, and once
 * the game has ended a timer pauses it again after Max_t seconds.
 */
#include "game/minigames/jigsaw/UI_GAME.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Time.hpp"
#include "engine/ui/Button.hpp"
#include "game/minigames/GAME.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

namespace paw {

// These three are used without null checks, unlike the background and the settings, which
// SetBackgr tests.
void UI_GAME::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("game", game);
    needs.need("Music", Music);
    needs.need("Sound", Sound);
}

void UI_GAME::onEnable() {
    // The controller's object is still switched off when the screen opens: the scene links it.
    if (!game) game = GAME::Instance();
    if (!settings) settings = Settings::Instance();
    SetPause(false);
    SetBackgr();
}

// The buttons' visibility follows HasEnd, not b: pausing a game still in play leaves them shown.
void UI_GAME::SetPause(bool b) {
    game->SetPause(b);
    const bool shown = !game->HasEnd();
    Music->gameObject().setActive(shown);
    Sound->gameObject().setActive(shown);
}

void UI_GAME::SetBackgr() {
    if (!ImgBack || !settings || settings->SpriteBackgrounds.empty()) return;
    ImgBack->setSprite(settings->backgroundSprite());
}

void UI_GAME::fixedUpdate() {
    // Time counts only while the game has ended and is not paused.
    if (!game->HasEnd() || game->GetPause()) return;
    t += engine::Time::fixedDeltaTime();
    if (t >= Max_t) SetPause(true);
}

} // namespace paw
