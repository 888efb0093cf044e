/*
 * Shows one difficulty and, when pressed, stores it in Settings and loads the game scene, passing
 * the progress on to the loading display. The complexityID must be set before start runs, since
 * the star and the number are read from it there.
 */
#include "game/minigames/jigsaw/ComplexitySelect.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/minigames/jigsaw/LOADING.hpp"
#include "game/minigames/jigsaw/MenuButton.hpp"
#include "game/minigames/jigsaw/Settings.hpp"


namespace paw {

void ComplexitySelect::start() {
    if (!settings) settings = Settings::Instance();
    if (!settings) return;
    const int c = static_cast<int>(complexityID);
    if (Star) Star->setActive(settings->LoadScore(c, 0));
    const auto& grids = settings->SizeFieldComplexity;
    // The bounds check covers difficulties without a grid, whose label stays unchanged. A grid of
    // 4 by 3 shows "12".
    if (Number && c >= 0 && static_cast<size_t>(c) < grids.size())
        Number->setText(std::to_string(static_cast<int>(grids[size_t(c)].x) * static_cast<int>(grids[size_t(c)].y)));
    jigsaw::bindMenuButton(GoButton.get(), *this, [this] { go(); });
}

void ComplexitySelect::go() {
    if (!settings) return;
    settings->SetComplexity(static_cast<int>(complexityID));
    if (load) load->gameObject().setActive(true);
    // The display may go with the scene it loads from.
    settings->LoadingLevel(GameNameLevel, [display = load](float percent) {
        if (display) display->SetPrc(percent);
    });
}

} // namespace paw
