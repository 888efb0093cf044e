#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

class KidModeLogic;

// Kid mode's exit button: five taps, each within resetDelay of the last, end the mode, and a
// notice counts down the taps still needed.
class KidModeLogicBack : public engine::Component {
public:
    static constexpr float resetDelay = 2;
    static constexpr const char* clickTrigger = "click";

    engine::Ref<KidModeLogic> kidmodeLogic;
    int countClicks = 0;
    int clickThisManyTimes = 5;
    std::string set1, set2;
    engine::Ref<engine::Text> textToasty;
    engine::Ref<engine::Text> noticePro;
    engine::Ref<engine::Animator> textAnimator;

    void start() override;

    void onClickLogic();
    void toastyClickMoreTimes();
    void resetClick() { countClicks = 0; }
};

} // namespace paw
