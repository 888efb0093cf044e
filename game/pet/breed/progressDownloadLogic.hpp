#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Slider;
class Text;
} // namespace paw::engine

namespace paw {

// The progress panel of the breed choice's download window: follows the transfer, unpacks the
// archive once it has arrived whole and opens the home with the new pet.
class progressDownloadLogic : public engine::Component {
public:
    engine::Ref<engine::Slider> progressBar;   // set in the scene
    engine::Ref<engine::Text> textDownloadSet; // set in the scene
    // Shown again after a failure, so a new press can start over.
    engine::Ref<engine::GameObject> retryButton; // set in the scene

    void start() override;
    void lateUpdate() override;
    void onUnzipDone();

private:
    void onDownloadFailed();
};

} // namespace paw
