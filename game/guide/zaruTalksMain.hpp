#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "game/guide/StartTutorial.hpp"

namespace paw {

// The guide Zaru's controller, on the root of Zaru's template; the first child is where Zaru is drawn.
class zaruTalksMain : public engine::Component {
public:
    // TODO(guide): not built yet
    void zaruGoOutAndDisable() {}
    // TODO(guide): not built yet
    void zaruForceDisable() {}
    // TODO(guide): not built yet
    void delayedForceDisable() {}
    // TODO(guide): not built yet
    StartTutorial& startTutorialGet() {
        if (auto* tutorial = getComponent<StartTutorial>()) return *tutorial;
        return gameObject().addComponent<StartTutorial>();
    }
};

} // namespace paw
