/*
 * Shows the fortune teller's lines and answers questions put to it. Fixed lines go through
 * fortuneLine, which switches whining off; a question goes through test1, which gets its answer
 * from ReturnInfo. The bonus task is credited a little after each answer.
 */
#include "game/core/hub/ReturnInfo.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageChangeClass.hpp"

#include <string>

namespace paw {

namespace {
constexpr float kBonusDelay = 3.5f;
constexpr int kFortuneBonusTask = 4;
} // namespace

void DogReactsToTalk::fortuneLine(std::string line) {
    whineEnabled = false;
    onResultIs = false;
    dogsaytext(std::move(line), false, 0, false);
    cancelInvoke("resetWhineSystem");
}

void DogReactsToTalk::fortuneTellSay() {
    fortuneLine(std::string(change().fortunetellingsay(lang())));
}

void DogReactsToTalk::fortuneTellSayNeedSnack() {
    fortuneLine(std::string(change().fortuneneedSnacks(lang())));
}

void DogReactsToTalk::fortuneTellAnswer(std::string passIt) {
    test1(std::move(passIt));
    cancelInvoke("delayedSetBonusDone");
    // With the cancel above, questions at 0 s and 2 s credit the task once, at 5.5 s.
    invoke("delayedSetBonusDone", kBonusDelay, [this] { delayedSetBonusDone(); });
}

void DogReactsToTalk::test1(std::string passIt) {
    cancelInvoke("resetWhineSystem");
    TalkOrFortune = 1;
    onResultIs = false;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    // hit is read after this call, so the "already told you" prefix goes with this question.
    const std::string answer = hub->checkIfSavedQuestion(passIt);
    const std::string line =
        ReturnInfo::hit ? std::string(change().odgovornaVprasanjeAlreadyToldYou(lang())) + answer : answer;
    dogsaytext(line, false, 0, false);
}

void DogReactsToTalk::delayedSetBonusDone() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->dailyBonusSetDone(kFortuneBonusTask);
}

} // namespace paw
