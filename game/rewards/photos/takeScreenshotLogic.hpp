#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class takePicture;

// The home screen's camera button.
class takeScreenshotLogic : public engine::Component {
public:
    static constexpr std::string_view oldTutorialHand = "HandTutorialOld";

    // Set in the scene.
    engine::Ref<platform::AudioSourceComponent> audioPlayIt;
    engine::Ref<takePicture> takePictureScript;
    engine::Ref<engine::GameObject> CanvasApperalAndStuff;

    // Nothing while the main tutorial runs.
    void takeScreenshot();
};

} // namespace paw
