#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Rigidbody2D;
}
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class boxBuilderGame;

// One claw finger: it knocks when it meets a spawn.
class clawSend : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<boxBuilderGame> boxBuilderGameS;
    int leftRight = 1; // 1 left, otherwise right
    engine::Ref<platform::AudioSourceComponent> hitSfx;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
