#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

class SurveyListener;

// The survey window: the invitation, the prizes, the count of completed surveys and the button
// that asks the survey service for one.
class SurveyLogic : public engine::Component {
public:
    static constexpr std::string_view requestedEvent = "SurveyRequested";

    engine::Ref<SurveyListener> listener;
    engine::Ref<engine::Text> titleText1, titleText2, titleText3, textMain1, textMain2, textStatus,
        textStatusNumber;

    void onEnable() override;

    void onButtonClick();
    void youCompletedApoll();
};

} // namespace paw
