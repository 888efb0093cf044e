/*
 * Shows a mark while ID_list equals the background id in the settings; a press stores that id and
 * calls UpdBacks on the menus that are set.
 */
#include "game/minigames/jigsaw/PanelBackground.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/minigames/jigsaw/MenuButton.hpp"
#include "game/minigames/jigsaw/Settings.hpp"
#include "game/minigames/jigsaw/UI_GAME.hpp"
#include "game/minigames/jigsaw/UI_Levels.hpp"

namespace paw {

void PanelBackground::start() {
    if (!settings) settings = Settings::Instance();
    if (image) image->setSprite(Sp);
    jigsaw::bindMenuButton(button.get(), *this, [this] { choose(); });
    UpdYes();
}

void PanelBackground::choose() {
    if (Yes) Yes->setActive(true);
    // Stored before the UpdBacks calls, because UpdYes compares with the stored id.
    if (settings) settings->SetBackgr(ID_list);
    if (UILevel) UILevel->UpdBacks();
    if (UIGame) UIGame->UpdBacks();
}

void PanelBackground::UpdYes() {
    if (Yes) Yes->setActive(settings && settings->GetBackgr() == ID_list);
}

} // namespace paw
