#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class SurveyLogic;

// Counts each survey the paid-survey service reports as completed, once it is switched on.
class SurveyListener : public engine::Component {
public:
    // Set by the service's report; a report while the listener is off waits here.
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool pollCompletedReward = false;
    };
    static inline engine::StateField<&PerGame::pollCompletedReward> pollCompletedReward;

    engine::Ref<SurveyLogic> surveyLogic;

    void update() override;
};

} // namespace paw
