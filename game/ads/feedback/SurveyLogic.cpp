/*
 * Fills the survey window's texts each time it is enabled and requests a survey when the button is
 * pressed. The completion callback only raises the listener's static flag; the listener's update
 * then saves the poll and calls youCompletedApoll here to redraw the number.
 */
#include "game/ads/feedback/SurveyLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/ads/feedback/SurveyListener.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/cloud/Analytics.hpp"
#include "platform/ads/SurveyService.hpp"

#include <string>

namespace paw {

namespace {
void setText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (label) label->setText(std::string(text));
}
} // namespace

void SurveyLogic::onEnable() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without the hub or its texts the labels keep what they show, the number included.
    if (!hub || !hub->languageClassExtra) return;
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    const std::string language = hub->returnLanguage();
    for (const auto* title : {&titleText1, &titleText2, &titleText3})
        setText(*title, texts.winTranslate(language));
    setText(textMain1, texts.pollTextMain1(language));
    setText(textMain2, texts.pollTextMain2(language));
    setText(textStatus, texts.completedPolls(language));
    youCompletedApoll();
}

void SurveyLogic::onButtonClick() {
    device::analytics().logEvent({std::string(requestedEvent), {}});
    // The callback captures nothing of this window, so it can still run after the window is gone.
    device::survey().requestSurvey([] { SurveyListener::pollCompletedReward = true; });
    if (listener) listener->setEnabled(true);
}

void SurveyLogic::youCompletedApoll() {
    if (ReturnInfo* hub = ReturnInfo::Instance())
        setText(textStatusNumber, std::to_string(hub->completedPollsInt()));
}

} // namespace paw
