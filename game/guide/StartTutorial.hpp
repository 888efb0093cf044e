#pragma once

#include "engine/Component.hpp"

namespace paw {

// The first-run tutorial controller.
class StartTutorial : public engine::Component {
public:
    // The tutorial's step; -3 until it starts.
    // TODO(guide): not built yet
    int position = -3;

    // TODO(guide): not built yet
    bool isTutorialActive() const { return position != 0 && position != -3; }
    // TODO(guide): not built yet
    void onSkipBtnShowWindow() {}
    // TODO(guide): not built yet
    void prepareForTutorial() {}
    // TODO(guide): not built yet
    void startTutorial() {}
    // TODO(guide): not built yet
    void startTutorialSecond() {}
    // TODO(guide): not built yet
    void tutorialPositions(int forcePosition) { position = forcePosition > 0 ? forcePosition : position + 1; }
};

} // namespace paw
