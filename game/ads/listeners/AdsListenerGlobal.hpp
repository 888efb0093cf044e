#pragma once

#include "game/ads/listeners/AdListenerBase.hpp"

#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

// The ad listener any scene may hold: in the Quibbo game it hands the earned reward to the match.
class AdsListenerGlobal : public AdListenerBase {
public:
    static constexpr std::string_view objectName = "ADSListenerGlobal";
    static constexpr int quibboScene = 12;
    static constexpr float switchOffDelay = 0.5f;

    // ---- set in the scene ----
    engine::Ref<engine::Text> loadingText, watchTillEndText, thankYouText;

    int sceneId = 0;

    void start() override;
    void lateUpdate() override;
    void handleRewardIfHave();
};

} // namespace paw
