/*
 * Creates one entry under the parent panel for each picture in Settings, handing it its index and
 * the difficulty panel.
 */
#include "game/minigames/jigsaw/Levels.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/minigames/jigsaw/LevelSelect.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

namespace paw {

void Levels::start() {
    if (!settings) settings = Settings::Instance();
    if (!settings || !ObjLevel || !ParentPanel) return;
    for (size_t i = 0; i < settings->SpriteLevels.size(); ++i) {
        auto* entry = world().instantiate(ObjLevel, &ParentPanel->transform()).getComponent<LevelSelect>();
        if (!entry) continue;
        // The index must match the position in SpriteLevels, where LevelSelect looks its picture
        // up.
        entry->levelID = static_cast<int>(i);
        entry->PanelComplexity = PanelComplexitis;
    }
}

} // namespace paw
