#include "game/minigames/jigsaw/Logo.hpp"

#include "engine/objects/Time.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/GAME.hpp"
#include "game/minigames/jigsaw/Settings.hpp"

namespace paw {

void Logo::start() {
    if (!settings) settings = Settings::Instance();
    startSequence(choose());
}

engine::Sequence Logo::choose() {
    co_await engine::wait(1);
    if (!settings) co_return;
    settings->SetConnection(ReturnInfo::checkForInternet());
    if (settings->GetComplexity() == static_cast<int>(Complexity::none))
        isLevels = true;
    else
        world().loadScene(nameGame);
}

void Logo::fixedUpdate() {
    if (!isLevels) return;
    dt += engine::Time::fixedDeltaTime();
    if (dt < maxTime) return;
    // Asked once: a scene the game lacks is logged, not asked for again at every step.
    isLevels = false;
    world().loadScene(nameLevels);
}

} // namespace paw
