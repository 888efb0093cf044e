#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class SurveyLogic;

// Counts each survey the paid-survey service reports as completed, once it is switched on.
class SurveyListener : public engine::Component {
public:
    // Set by the service's report; a report while the listener is off waits here.
    static inline bool pollCompletedReward = false;

    engine::Ref<SurveyLogic> surveyLogic;

    void update() override;
};

} // namespace paw
