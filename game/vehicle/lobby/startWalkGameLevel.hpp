#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class SceneTransitions;

// The lobby's play button: opens the level chosen on the level select.
class startWalkGameLevel : public engine::Component {
public:
    engine::Ref<SceneTransitions> sceneTransitions; // set in the scene

    void onClickChangeScene();
};

} // namespace paw
