#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

namespace paw {

class AdsNetworkListenerMatchy;

// The match game's starter of its ad listener, one per scene.
class MatchyListener : public engine::Component {
public:
    struct PerGame {
        MatchyListener* instance = nullptr;
    };
    static MatchyListener* Instance() { return instance; }

    engine::Ref<AdsNetworkListenerMatchy> scriptEnable;

    // A second copy removes its own object.
    void awake() override;
    void onDestroy() override;

    // Enables the listener once, on a cleared ad state.
    void startListeningAds();

private:
    static inline engine::StateField<&PerGame::instance> instance;
};

} // namespace paw
