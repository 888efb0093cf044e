/*
 * Drives the daily checklist board and its prize. setBooleansA copies the hub's daily state into
 * ten flags, and clipBoardIn then clears the board and has CheckInLine send the pen to the first
 * done line. countit is the shared cursor: countPlusPlus moves it on, so that the next CheckInLine
 * call finds a later line. The prize runs from giveRewardDailyDoneCallFromStats through a delay to
 * onTrophyClick, which saves the date that prizeCollectedToday compares.
 */
#include "game/rewards/ClipBoardLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/ActivitesAway.hpp"
#include "game/rewards/RewardsTutorial.hpp"
#include "platform/device/Clock.hpp"

namespace paw {

namespace {
constexpr int kCraneTask = 18;

std::string today() {
    return device::clock().localMonthDay();
}
} // namespace

// The methods below dereference these references without a null test, so each one they use has to
// be listed here.
void ClipBoardLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("line1", line1);
    needs.need("line2", line2);
    needs.need("line3", line3);
    needs.need("line4", line4);
    needs.need("line5", line5);
    needs.need("line6", line6);
    needs.need("bonusLine1", bonusLine1);
    needs.need("bonusLine2", bonusLine2);
    needs.need("bonusLine3", bonusLine3);
    needs.need("bonusLine4", bonusLine4);
    needs.need("bonusCover", bonusCover);
    needs.need("penAnim", penAnim);
    needs.need("dailyShow", dailyShow);
    needs.need("dailyPrizeGet", dailyPrizeGet);
    needs.need("Title", Title);
    needs.need("CanvasEnable", CanvasEnable);
    needs.need("closeBtn", closeBtn);
    needs.need("Activitesbutton", Activitesbutton);
    needs.need("progressBarS", progressBarS);
    needs.need("activitesAwayS", activitesAwayS);
}

std::array<engine::GameObject*, ClipBoardLogic::lineCount> ClipBoardLogic::lines() const {
    return {line1.get(), line2.get(),      line3.get(),      line4.get(),      line5.get(),
            line6.get(), bonusLine1.get(), bonusLine2.get(), bonusLine3.get(), bonusLine4.get()};
}

// Same order as lines(): index i in both arrays belongs to checklist number i + 1.
std::array<bool, ClipBoardLogic::lineCount> ClipBoardLogic::flags() const {
    return {ch1, ch2, ch3, ch4, ch5, ch6, ch1bonus, ch2bonus, ch3bonus, ch4bonus};
}

// Also refreshes breed and currentDay. The date is saved under a key made from the breed, so a
// prize collected with one breed does not count for another.
bool ClipBoardLogic::prizeCollectedToday() {
    breed = ReturnInfo::getBreed;
    currentDay = today();
    return ReturnInfo::E3getString(keys::forBreed(keys::savedDayDaily, breed)) == currentDay;
}

void ClipBoardLogic::start() {
    setBooleansA();
    canCollectRewardDaily = !prizeCollectedToday();
    ReturnInfo* info = ReturnInfo::Instance();
    // On level 1 the prize is open at start whatever date is saved.
    if (info && info->currentLevelGet() == 1) canCollectRewardDaily = true;
}

void ClipBoardLogic::setBooleansA() {
    ReturnInfo* info = ReturnInfo::Instance();
    // Without the hub the flags keep their earlier values.
    if (!info) return;
    // Need ids in checklist order: Food, Water, Health, Hygiene, Fun, Energy.
    ch1 = info->dailyActivityDone(1);
    ch2 = info->dailyActivityDone(2);
    ch3 = info->dailyActivityDone(5);
    ch4 = info->dailyActivityDone(6);
    ch5 = info->dailyActivityDone(4);
    ch6 = info->dailyActivityDone(3);
    ch1bonus = info->isDailyBonusFinished(0);
    ch2bonus = info->isDailyBonusFinished(1);
    ch3bonus = info->isDailyBonusFinished(2);
    const auto& open = info->dailyBonusHolderOneDay;
    // This bonus counts as done when its task is absent from the open list, so an empty list means
    // done.
    ch4bonus = std::find(open.begin(), open.end(), kCraneTask) == open.end();
    // With any need still open, the cover, the prize object and canCollectRewardDaily stay as they
    // were.
    if (!(ch1 && ch2 && ch3 && ch4 && ch5 && ch6)) return;
    bonusCover->setActive(false);
    if (prizeCollectedToday()) {
        canCollectRewardDaily = false;
        dailyPrizeGet->setActive(false);
    } else {
        canCollectRewardDaily = true;
    }
}

void ClipBoardLogic::clipBoardIn() {
    penAnim->gameObject().setActive(true);
    invoke("delayedShow", showDelay, [this] { delayedShow(); });
    // Must come before CheckInLine, which reads these flags.
    setBooleansA();
    for (engine::GameObject* line : lines())
        line->setActive(false);
    Activitesbutton->setInteractable(false);
    activitesAwayS->cancelInvoke("disableAll");
    countit = 1;
    CanvasEnable->setActive(true);
    Title->setActive(true);
    CheckInLine();
    if (rewardsTutorial::runningAt({98, 58}))
        if (StartTutorial* tutorial = rewardsTutorial::get()) tutorial->tutorialPositions(0);
}

void ClipBoardLogic::CheckInLine() {
    const auto done = flags();
    while (countit <= lineCount && !done[static_cast<size_t>(countit - 1)])
        ++countit;
    if (countit > lineCount) countit = finished;
    penAnim->setTrigger(countit == finished ? "Rest" : std::to_string(countit));
}

// Numbers outside 1 to 10 are ignored, among them the finished value 11 that CheckInLine leaves in
// countit.
void ClipBoardLogic::activateLine(int number) {
    if (number < 1 || number > lineCount) return;
    lines()[static_cast<size_t>(number - 1)]->setActive(true);
}

void ClipBoardLogic::delayedShow() {
    dailyShow->setActive(true);
}

void ClipBoardLogic::giveRewardDailyDoneCallFromStats() {
    if (!canCollectRewardDaily) return;
    // Otherwise a pending delayedShow would bring dailyShow back after it is hidden here.
    cancelInvoke("delayedShow");
    dailyShow->setActive(false);
    dailyPrizeGet->setActive(true);
    // The flag is cleared only in onTrophyClick, so a second call within the 1.5 seconds gets this
    // far too. Cancelling first restarts the wait instead of paying twice.
    cancelInvoke("onTrophyClick");
    invoke("onTrophyClick", trophyDelay, [this] { onTrophyClick(); });
}

void ClipBoardLogic::onTrophyClick() {
    // Read again at payout, so a prize that falls due just after midnight is saved under the new
    // date.
    currentDay = today();
    breed = ReturnInfo::getBreed;
    if (auto* animator = dailyPrizeGet->getComponent<engine::Animator>()) animator->setTrigger("out");
    progressBarS->addToProgressRewardDaily();
    ReturnInfo::E3saveString(keys::forBreed(keys::savedDayDaily, breed), currentDay);
    canCollectRewardDaily = false;
}

void ClipBoardLogic::resetCanCollectRewardDaily() {
    setBooleansA();
    canCollectRewardDaily = !prizeCollectedToday();
    // Comes last because setBooleansA takes the cover off when all six needs are done.
    bonusCover->setActive(true);
}

// Passing true locks the close button. Passing false unlocks it and also enables Activitesbutton,
// which true leaves as it is.
void ClipBoardLogic::setBoolForTutorial(bool set) {
    if (auto* image = closeBtn->gameObject().getComponent<engine::Image>()) image->setRaycastTarget(!set);
    closeBtn->setInteractable(!set);
    if (!set) Activitesbutton->setInteractable(true);
}

void ClipBoardLogic::closeBackTutorial() {
    Activitesbutton->setInteractable(false);
    // Runs the button's own click handlers, so the tutorial closes the board the same way a tap
    // does.
    closeBtn->onClick().invoke();
}

} // namespace paw
