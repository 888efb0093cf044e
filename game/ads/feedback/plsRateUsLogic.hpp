#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class setPlatform;

// The rate window: the in-app review is tried once, 3 s after it opens or at a press before
// that; from then on the button opens the store page.
class plsRateUsLogic : public engine::Component {
public:
    static constexpr float reviewDelay = 3;
    static constexpr float safetyDelay = 6;
    static constexpr const char* inAppText = "In App Review :)";

    engine::Ref<setPlatform> setPlatyScript;
    engine::Ref<engine::Text> mainText, buttonText, inAppTxt;
    engine::Ref<engine::GameObject> loadingWait;
    bool androidError = false;
    engine::Ref<engine::GameObject> puzzleGameBtn_NOFF;
    bool wasOn = false;

    void onEnable() override;
    void onDisable() override;
    void start() override;

    void onClickRateUs();
    void rateAndroidDelay();
    void onClickRateUsError();
    void safety();
};

} // namespace paw
