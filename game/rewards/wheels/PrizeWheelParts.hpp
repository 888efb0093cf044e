#pragma once

#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class coinAnimateGetCoinsLogic;

// What both wheels have: six amount labels, the board that snaps to the winning sector, the
// pointer, the sign and the window.
struct PrizeWheelParts {
    engine::Ref<platform::AudioSourceComponent> loopySfx;
    int saveAmount = 0;
    engine::Ref<engine::GameObject> CoinsRuvo;
    engine::Ref<engine::Text> t35, t8, t10, t15, t1, t5;
    bool onceOnly = true;
    engine::Ref<engine::Animator> SpinnerReward;
    engine::Ref<engine::Transform> rotateBoard;
    engine::Ref<engine::Animator> spinnerStop;
    engine::Ref<engine::GameObject> signQuibbo;
    bool startStop = false;
    int startStopC = 0;
    int youWonThis = 0;

    // The label's integer, 0 (and an error logged) when it holds none; the board snaps to `snap`.
    int payLabel(const engine::Ref<engine::Text>& label, float snapDegrees);
    // The coin counter on CoinsRuvo, if any.
    coinAnimateGetCoinsLogic* coinCounter() const;
    // Shows the window's parts; a new spin may start.
    void startWheelPrizeGame();
    void spinSound(bool on);
    void pointer(const char* trigger);
};

// An angle in degrees brought into [0, 360).
float wrapDegrees(float degrees);

} // namespace paw
