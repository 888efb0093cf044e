#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class ActivitesAway;
class takePicture;

// On the jigsaw overlay: the home's windows close as it opens, so the home comes back without them.
class handleWindowsPuzzle : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ActivitesAway> clipboard;
    engine::Ref<takePicture> photoShare;

    void onEnable() override;
};

} // namespace paw
