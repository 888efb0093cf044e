/*
 * Shows the progress and result of a sign-in attempt in one text field, with animator triggers for
 * the matching motion. Becoming active clears CloudGet's shared outcome code and restores the
 * loading text; SignInScreen later calls the method for the code it polled. The result methods set
 * the text through showResult and then fire a trigger.
 */
#include "game/cloud/screens/somethingWentWrongCall.hpp"

#include "engine/animation/Animator.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>

namespace paw {

namespace {

struct FailureLines {
    std::string_view language, first, second;
};

// The first row is also the fallback in failureText and the mark of English in callSomethingWrong,
// so it must stay in front.
constexpr std::array kFailure{
    FailureLines{"USA", "Something went wrong :(", "Please try again *_*"},
    FailureLines{"GERMAN", "Etwas ist schief gelaufen.", "Bitte versuche es erneut *_*"},
    FailureLines{"FRANCE", "Une erreur s'est produite.", "Veuillez réessayer *_*"},
    FailureLines{"MEXICO", "Algo salió mal.", "Por favor, vuelva a intentarlo *_*"},
};

constexpr int kResultMinFont = 48;
constexpr int kEnglishFailureMinFont = 50;

std::string preferredLanguage() {
    return device::preferences().getString(keys::language);
}

} // namespace

// Starts from the first row and moves only on an exact match: "GERMAN" gives "Etwas ist schief
// gelaufen." and, on a second line, "Bitte versuche es erneut *_*".
std::string somethingWentWrongCall::failureText(std::string_view language) {
    const FailureLines* lines = &kFailure.front();
    for (const FailureLines& l : kFailure)
        if (l.language == language) lines = &l;
    return std::string(lines->first) + "\n" + std::string(lines->second);
}

std::string somethingWentWrongCall::rightAccountText(std::string_view language) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return {};
    const LanguageClassExtra& extra = *hub->languageClassExtra;
    // Joined as part 1, a space, the stored player name, part 2, a line break and part 3. No space
    // is added after the name, so part 2 has to bring its own.
    return std::string(extra.plsloginWithOther(language, 1)) + " " +
           ReturnInfo::E3getString(CloudGet::playerNameKey) + std::string(extra.plsloginWithOther(language, 2)) +
           "\n" + std::string(extra.plsloginWithOther(language, 3));
}

void somethingWentWrongCall::onEnable() {
    // SignInScreen polls this code, so the window has to become active before an attempt starts,
    // not during one.
    CloudGet::signInSucces = 0;
    setLoadingAgainReset();
}

void somethingWentWrongCall::onApplicationPause(bool paused) {
    // The flag outlasts the pause, so the call made on resuming can show the close as well.
    // Nothing shows unless safetyShowClose is set.
    if (paused) hasBeenPaused = true;
    if (safetyShowClose && hasBeenPaused && safetyClose) safetyClose->setActive(true);
}

void somethingWentWrongCall::setLoadingAgainReset() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (transText && hub && hub->languageClassExtra)
        transText->setText(std::string(hub->languageClassExtra->loadingServer(hub->returnLanguage())));
}

void somethingWentWrongCall::callSomethingWrong() {
    const std::string language = preferredLanguage();
    // An empty preference counts as English, in step with the fallback in failureText, and gets
    // the minimum size 50 instead of 48.
    const bool english = language.empty() || language == kFailure.front().language;
    showResult(failureText(language), english ? kEnglishFailureMinFont : kResultMinFont);
    trigger(triggerWrong);
}

void somethingWentWrongCall::signInWithTheRightAccount() {
    ReturnInfo* hub = ReturnInfo::Instance();
    showResult(rightAccountText(hub ? hub->returnLanguage() : std::string()), kResultMinFont);
    // Another account shares the failure's trigger; only the text tells the two apart.
    trigger(triggerWrong);
}

void somethingWentWrongCall::signInSuccess() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languagechangeclass)
        showResult(std::string(hub->languagechangeclass->ithasbeendone(hub->returnLanguage())), kResultMinFont);
    // Fired even when no text could be fetched, so the animation still moves on from waiting.
    trigger(triggerOk);
}

void somethingWentWrongCall::setPleaseWaitLoadingAgain() {
    // Repeats the failure's motion and leaves the text as it is.
    trigger(triggerWrong);
}

void somethingWentWrongCall::trigger(std::string_view name) {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger(name);
}

void somethingWentWrongCall::showResult(std::string text, int minFontSize) {
    if (!transText) return;
    // The minimum size is set along with each result, because the previous one may have used the
    // other value.
    transText->setResizeTextMinSize(minFontSize);
    transText->setText(std::move(text));
}

} // namespace paw
