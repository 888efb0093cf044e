#include "game/vehicle/lobby/LobbyHand.hpp"

#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

namespace {
constexpr float kHandX = 0.55f;
} // namespace

void pointForNewPlayer(engine::World& world, std::string_view target, float offsetY) {
    ReturnInfo* hub = ReturnInfo::Instance();
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!hub || !global || hub->walkLevelsOpened() != 0) return;
    global->showHandHelperIn(nullptr, world.find(target), false, 0, false, true, kHandX, offsetY);
}

} // namespace paw
