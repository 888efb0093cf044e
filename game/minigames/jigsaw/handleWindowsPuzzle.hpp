#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw {

class ActivitesAway;
class takePicture;

// On the jigsaw overlay: the home's windows close as it opens, so the home comes back without them.
class handleWindowsPuzzle : public engine::Component {
public:
    // ---- set in the scene ----
    std::array<engine::Ref<engine::GameObject>, 2> coinEffects;
    engine::Ref<ActivitesAway> clipboard;
    std::array<engine::Ref<engine::GameObject>, 2> platformCanvases;
    engine::Ref<takePicture> photoShare;

    void onEnable() override;
};

} // namespace paw
