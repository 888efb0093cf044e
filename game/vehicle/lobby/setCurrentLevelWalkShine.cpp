/*
 * Places the shine at the newest open level on start, then half a second later looks in
 * BetweenScenesSave for a level just opened. If there is one, the shine moves there, Zaru
 * announces it and the effect appears at the shine's position.
 */
#include "game/vehicle/lobby/setCurrentLevelWalkShine.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/talkers/zaruTalksAdventure.hpp"

#include <algorithm>

namespace paw {

void setCurrentLevelWalkShine::start() {
    setPosition(0);
    invoke("delayedShow", showDelay, [this] { delayedShow(); });
}

void setCurrentLevelWalkShine::delayedShow() {
    BetweenScenesSave* between = BetweenScenesSave::Instance();
    if (!between || between->skateLevelToOpen == 0) return;
    setPosition(between->skateLevelToOpen);
    // Cleared once read, so a later start does not announce the same level again.
    between->skateLevelToOpen = 0;
    if (zaru) zaru->zaruSayNewLevelUnlocked();
    if (!newLevelFx) return;
    newLevelFx->transform().setLocalPosition(transform().localPosition());
    newLevelFx->setActive(true);
}

void setCurrentLevelWalkShine::setPosition(int level) {
    if (level == 0) {
        ReturnInfo* hub = ReturnInfo::Instance();
        // With no hub or nothing opened, the first button gets the shine.
        level = std::max(hub ? hub->walkLevelsOpened() : 0, 1);
    }
    if (level < 1 || level > kLevels || !levelButtons[static_cast<size_t>(level - 1)]) return;
    // The shine stands beside the buttons, under the same parent.
    const engine::Vector3 at = levelButtons[static_cast<size_t>(level - 1)]->transform().localPosition();
    // A button at y 100 with a referenceHeight of 80 puts the shine at y 140.
    transform().setLocalPosition({at.x, at.y + referenceHeight / 2, transform().localPosition().z});
}

} // namespace paw
