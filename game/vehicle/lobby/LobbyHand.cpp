#include "game/vehicle/lobby/LobbyHand.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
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
    engine::GameObject* object = world.find(target);
    if (!hub || !global || !object || hub->walkLevelsOpened() != 0) return;
    // The hand stands on the target's canvas, so it is drawn with the buttons it points at.
    global->showHandHelperIn(&object->transform().root().gameObject(), object, false, 0, false, true, kHandX,
                             offsetY);
}

} // namespace paw
