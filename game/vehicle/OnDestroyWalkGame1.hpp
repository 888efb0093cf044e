#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class BetweenScenesSave;

// In the vehicle-game scenes: frees unused pictures when memory runs short, and keeps the active
// vehicle for the lobby's carousel when the scene closes.
class OnDestroyWalkGame1 : public engine::Component {
public:
    engine::Ref<BetweenScenesSave> betweenScenesSave;

    void start() override;
    void onDestroy() override;
};

} // namespace paw
