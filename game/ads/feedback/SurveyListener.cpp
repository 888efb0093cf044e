/*
 * Turns the completed-survey flag, raised by the survey service's callback, into one saved poll
 * and a refreshed count at the next update.
 */
#include "game/ads/feedback/SurveyListener.hpp"

#include "game/ads/feedback/SurveyLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void SurveyListener::update() {
    if (!pollCompletedReward) return;
    pollCompletedReward = false;
    // Saved first, because the refresh below reads the count back from the hub.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveCompletedPoll();
    if (surveyLogic) surveyLogic->youCompletedApoll();
}

} // namespace paw
