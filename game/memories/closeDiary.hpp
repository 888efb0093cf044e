#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// The close button of the diary window or of the facts window.
class closeDiary : public engine::Component {
public:
    static constexpr int tutorialDiaryStep = 81, tutorialFactsStep = 84;
    engine::Ref<engine::GameObject> Diary; // set in the scene

    // During the tutorial each works only at its own step.
    void closeDiaryOnClick();
    void closeFactsOnClick();

private:
    void closeAt(int tutorialStep);
};

} // namespace paw
