#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// Covers a pet video until it is ready, then reveals it; shows an error pop-up when it fails.
class onStartVideoShow : public engine::Component {
public:
    engine::Ref<engine::GameObject> backgroundMeshVideo; // set in the scene
    engine::Ref<engine::GameObject> popUpWindow;         // set in the scene
    engine::Ref<engine::Text> setText;                   // set in the scene

    void awake() override;
    void transitionOnVideoPrepared();
    void onVideoErrorShowMessage();
};

} // namespace paw
