/*
 * On start the button compares its own number with the levels opened on the hub, then tints itself
 * and fills in the stars earned. A press on an open button stores that number in the shared
 * levelSelected, which startWalkGameLevel reads later, and starts the move to the vehicle screen.
 * A locked button only shows its notice.
 */
#include "game/vehicle/lobby/levelButtonsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/behaviours/sound/callPlayOnClick.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/vehicle/lobby/transitionVehicleLevel.hpp"

namespace paw {

namespace {
constexpr std::string_view kNewLevelShow = "UnlockedNewLevelShow_NOFF";
constexpr std::string_view kStarSprite = "icon_star";
} // namespace

void levelButtonsLogic::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    currentMaxLevel = hub ? hub->walkLevelsOpened() : 0;
    // Level 1 is open even with no hub or with 0 levels reported as opened.
    levelOpened = currentMaxLevel >= levelSet || levelSet == 1;
    if (buttonImage)
        buttonImage->setColor(levelOpened ? engine::Color::white()
                                          : engine::Color{lockedGrey, lockedGrey, lockedGrey, 1});
    const int earned = hub ? hub->getLevelStarNumber(levelSet) : 0;
    // Outside 1 to 3 the star images keep their scene look; 2 earned stars fill stars[0] and
    // stars[1].
    if (earned < 1 || earned > kStars) return;
    for (int i = 0; i < earned; ++i)
        if (engine::Image* star = stars[static_cast<size_t>(i)].get()) {
            star->setSprite(std::string(kStarSprite));
            star->setColor(engine::Color::white());
        }
}

void levelButtonsLogic::onClick() {
    if (levelOpened) {
        if (clickSound) clickSound->playClickSound();
        levelSelected = levelSet;
        if (transition) transition->goToSelectVehicle();
        if (engine::GameObject* shown = world().find(kNewLevelShow)) shown->setActive(false);
    } else {
        objectSwitch::show(lockedTextSay);
    }
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
}

} // namespace paw
