#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
} // namespace paw::platform

namespace paw {

class AgeSetCodeLerp;
class splashyLogicNew;

// The age window of the first start: the picker's set button or the two-button choice, then the
// hand-over to the splash, which opens the terms window.
class AgeLogic : public engine::Component {
public:
    static constexpr float setHandOverDelay = 0.8f;
    static constexpr float choiceHandOverDelay = 0.1f;

    engine::Ref<platform::AudioSourceComponent> acceptPlay;
    engine::Ref<platform::AudioSourceComponent> clipyPlay;
    engine::Ref<AgeSetCodeLerp> ageSetScrypt;
    engine::Ref<engine::Animator> windowAnimy;
    engine::Ref<engine::Text> ageSelectText;
    engine::Ref<paw::splashyLogicNew> splashyLogicNew;

    void start() override;

    void onClickButtonSet();
    void oldEnoughClick();
    void notOldEnoughClick();
    void playClicky();
    void showTermsWindow();

private:
    void leave(float handOverDelay);
};

} // namespace paw
