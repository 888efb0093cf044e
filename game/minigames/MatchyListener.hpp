#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class AdsNetworkListenerMatchy;

// The match game's starter of its ad listener.
class MatchyListener : public engine::Component {
public:
    // TODO(minigames): not built yet
    engine::Ref<AdsNetworkListenerMatchy> listener;
    // Enables the listener once, on a cleared ad state.
    // TODO(minigames): not built yet
    void startListeningAds();
};

} // namespace paw
