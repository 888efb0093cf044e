/*
 * Rebuilds the whole panel each time it is enabled: the day number from the level and the saved
 * level-up day, then the next pet from the current breed and what has been bought. Without
 * ReturnInfo the panel keeps what it showed. A delayed call finally hands the pet's picture to the
 * tutorial helper.
 */
#include "game/rewards/setDayShow.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/device/Clock.hpp"

#include <algorithm>

namespace paw {

int setDayShow::dayNumber(int level, int levelUpDay, int today) {
    // Level 5 reached on day 120 still shows 4 on day 120 and 5 on day 121. The lower bound keeps
    // level 1 from showing as day 0.
    if (levelUpDay == today || (levelUpDay > today && today != 1)) return std::max(level - 1, 1);
    return level;
}

void setDayShow::onEnable() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    const std::string& language = ReturnInfo::getLanguageInfo;
    if (yourNextPetTxt && info->languageClassExtra)
        yourNextPetTxt->setText(std::string(info->languageClassExtra->showDayTranslate(language, 1)));
    // The level-up day is saved per breed; with none saved it reads 0, so the level shows
    // unreduced.
    const int day =
        dayNumber(info->currentLevelGet(),
                  ReturnInfo::E3getInt(keys::forBreed(keys::daySavedNewLevel, ReturnInfo::getBreed), 0),
                  device::clock().localDayOfYear());
    if (isDayTxt && info->languagechangeclass)
        isDayTxt->setText(std::string(info->languagechangeclass->dailyRewards(language, 11)) +
                          std::to_string(day));

    const bool secondBreed = info->isBreedBoughtUnlocked(breeds::shibaInu);
    const std::string& breed = ReturnInfo::getBreed;
    // Kept for a breed that neither case below names.
    std::string name = "????", sprite = "finalprizebramzo";
    // A Border Collie leads to the Shiba Inu until that breed is unlocked; after that, or when
    // playing the Shiba Inu, the cat comes next.
    if (!secondBreed && breed == breeds::borderCollie) {
        name = "Shiba Inu";
        sprite = "pshibainu";
    } else if ((secondBreed && breed == breeds::borderCollie) || breed == breeds::shibaInu) {
        name = "British Shorthair";
        sprite = "pCassy";
    }
    if (petName) petName->setText(name);
    if (imagePet) imagePet->setSprite(sprite);

    invoke("lerpToPositionHelper", handDelay, [this] {
        if (tutorialLogicS && imagePet) tutorialLogicS->lerpToPositionHelper(&imagePet->gameObject(), 1);
    });
    if (checkMarkFab) checkMarkFab->setActive(info->dailyActivitesNew.empty());
}

} // namespace paw
