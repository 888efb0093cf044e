#pragma once

#include <functional>

namespace paw::platform {

// The paid-survey service: a requested survey is shown to the player, and `completed` comes
// (on the main thread) once they finish it; a survey left unfinished reports nothing.
class SurveyService {
public:
    virtual ~SurveyService() = default;
    virtual void requestSurvey(std::function<void()> completed) = 0;
};

} // namespace paw::platform
