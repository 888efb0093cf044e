#pragma once

#include "engine/objects/Component.hpp"

#include <string>

namespace paw {

// The arena's simulated rooms: for now a room is found at once.
class MultiplayerLogic : public engine::Component {
public:
    // TODO(arena): not built yet
    void onPlayBtnClick();
    // TODO(arena): not built yet
    void onRestartBtnClick();
    // TODO(arena): not built yet
    void onNewRoomBtnClick();
    // TODO(arena): not built yet
    std::string getCountryImgForMainPlayer(int /*country*/) const { return {}; }
    // TODO(arena): not built yet
    void setShowRandomWord() {}
};

} // namespace paw
