#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The jigsaw's button-sound player.
class PlayButtonSound : public engine::Component {
public:
    // TODO(minigames): not built yet
    void SetMute(bool) {}
};

} // namespace paw
