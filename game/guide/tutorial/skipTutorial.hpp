#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The main tutorial's skip confirmation window, made by Zaru.
class skipTutorial : public engine::Component {
public:
    engine::Ref<engine::Text> SkipTxt;
    engine::Ref<engine::Text> CancelTxt;

    void start() override;
    void onSkipBtn();
    void onCancelBtn();
};

} // namespace paw
