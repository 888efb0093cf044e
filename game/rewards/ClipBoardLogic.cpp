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

void setShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}
} // namespace

std::array<engine::GameObject*, ClipBoardLogic::lineCount> ClipBoardLogic::lines() const {
    return {line1.get(), line2.get(),      line3.get(),      line4.get(),      line5.get(),
            line6.get(), bonusLine1.get(), bonusLine2.get(), bonusLine3.get(), bonusLine4.get()};
}

std::array<bool, ClipBoardLogic::lineCount> ClipBoardLogic::flags() const {
    return {ch1, ch2, ch3, ch4, ch5, ch6, ch1bonus, ch2bonus, ch3bonus, ch4bonus};
}

bool ClipBoardLogic::prizeCollectedToday() {
    breed = ReturnInfo::getBreed;
    currentDay = today();
    return ReturnInfo::E3getString(keys::forBreed(keys::savedDayDaily, breed)) == currentDay;
}

void ClipBoardLogic::start() {
    setBooleansA();
    canCollectRewardDaily = !prizeCollectedToday();
    ReturnInfo* info = ReturnInfo::Instance();
    if (info && info->currentLevelGet() == 1) canCollectRewardDaily = true;
}

void ClipBoardLogic::setBooleansA() {
    ReturnInfo* info = ReturnInfo::Instance();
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
    ch4bonus = std::find(open.begin(), open.end(), kCraneTask) == open.end();
    if (!(ch1 && ch2 && ch3 && ch4 && ch5 && ch6)) return;
    setShown(bonusCover, false);
    if (prizeCollectedToday()) {
        canCollectRewardDaily = false;
        setShown(dailyPrizeGet, false);
    } else {
        canCollectRewardDaily = true;
    }
}

void ClipBoardLogic::clipBoardIn() {
    if (penAnim) penAnim->gameObject().setActive(true);
    invoke("delayedShow", showDelay, [this] { delayedShow(); });
    setBooleansA();
    for (engine::GameObject* line : lines())
        if (line) line->setActive(false);
    if (Activitesbutton) Activitesbutton->setInteractable(false);
    if (activitesAwayS) activitesAwayS->cancelInvoke("disableAll");
    countit = 1;
    setShown(CanvasEnable, true);
    setShown(Title, true);
    CheckInLine();
    if (rewardsTutorial::runningAt({98, 58}))
        if (StartTutorial* tutorial = rewardsTutorial::get()) tutorial->tutorialPositions(0);
}

void ClipBoardLogic::CheckInLine() {
    const auto done = flags();
    while (countit <= lineCount && !done[static_cast<size_t>(countit - 1)])
        ++countit;
    if (countit > lineCount) countit = finished;
    if (!penAnim) return;
    penAnim->setTrigger(countit == finished ? "Rest" : std::to_string(countit));
}

void ClipBoardLogic::activateLine(int number) {
    if (number < 1 || number > lineCount) return;
    if (engine::GameObject* line = lines()[static_cast<size_t>(number - 1)]) line->setActive(true);
}

void ClipBoardLogic::delayedShow() {
    setShown(dailyShow, true);
}

void ClipBoardLogic::giveRewardDailyDoneCallFromStats() {
    if (!canCollectRewardDaily) return;
    cancelInvoke("delayedShow");
    setShown(dailyShow, false);
    setShown(dailyPrizeGet, true);
    cancelInvoke("onTrophyClick");
    invoke("onTrophyClick", trophyDelay, [this] { onTrophyClick(); });
}

void ClipBoardLogic::onTrophyClick() {
    currentDay = today();
    breed = ReturnInfo::getBreed;
    if (dailyPrizeGet)
        if (auto* animator = dailyPrizeGet->getComponent<engine::Animator>()) animator->setTrigger("out");
    if (progressBarS) progressBarS->addToProgressRewardDaily();
    ReturnInfo::E3saveString(keys::forBreed(keys::savedDayDaily, breed), currentDay);
    canCollectRewardDaily = false;
}

void ClipBoardLogic::resetCanCollectRewardDaily() {
    setBooleansA();
    canCollectRewardDaily = !prizeCollectedToday();
    setShown(bonusCover, true);
}

void ClipBoardLogic::setBoolForTutorial(bool set) {
    if (!closeBtn) return;
    if (auto* image = closeBtn->gameObject().getComponent<engine::Image>()) image->setRaycastTarget(!set);
    closeBtn->setInteractable(!set);
    if (!set && Activitesbutton) Activitesbutton->setInteractable(true);
}

void ClipBoardLogic::closeBackTutorial() {
    if (Activitesbutton) Activitesbutton->setInteractable(false);
    if (closeBtn) closeBtn->onClick().invoke();
}

} // namespace paw
