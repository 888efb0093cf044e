#pragma once

#include "engine/Component.hpp"

namespace paw {

// The help panel's texts.
class HelpSystem : public engine::Component {
public:
    // The text last asked for, 0 before any.
    // TODO(guide): not built yet
    int shownHelp = 0;
    // TODO(guide): not built yet
    void showHelp(int id) { shownHelp = id; }
};

} // namespace paw
