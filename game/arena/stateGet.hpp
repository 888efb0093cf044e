#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A creature's card as other creatures see it: the user's, a dumb bot's or a normal bot's.
class stateGet : public engine::Component {
public:
    bool isMainPlayer = false;
    bool isDumbPlayer = false;
    bool state = false; // the mouth is open

    // The creature was eaten: a bot ends, the user's creature has its own rule.
    void onEatenDestroy();
    // A side wall turns a bot back; the user steers by itself.
    void onPointAwayPlayer(float passX);
};

} // namespace paw
