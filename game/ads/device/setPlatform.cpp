/*
 * Sets the platform flags and objects on each home load, then decides whether to ask for a rating.
 * The decision rests on three stored numbers: the last counted day, the count of days and whether
 * the player has already opened the rating. The permission checks and the review request run only
 * when called.
 */
#include "game/ads/device/setPlatform.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/ads/device/AndroidPermissions.hpp"
#include "game/ads/feedback/plsRateUsLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/notifications/ReviewService.hpp"
#include "platform/save/SaveFile.hpp"

#include <string>

namespace paw {

void setPlatform::awake() {
    iPhone = Iphone_set;
    Android = true;
    if (AndroidStuff) AndroidStuff->setActive(true);
    if (iPhone && iPhoneStuff) iPhoneStuff->setActive(true);
    shouldShowRateUs();
}

bool setPlatform::checkMicPermission() const {
    // Not a plain query: when the permission is missing, this also asks the player for it.
    return Android && AndroidPermissions::getMicPermission();
}

bool setPlatform::checkStoragePermission() const {
    return Android && AndroidPermissions::getStoragePermission();
}

void setPlatform::shouldShowRateUs() {
    platform::SaveFile& save = device::saveFile();
    const int today = device::clock().localDayOfYear();
    const int day1 = save.loadInt(day1Key);
    const int days = save.loadInt(daysKey);
    const int opened = device::preferences().getInt(openedYesKey);
    // Only the first load of a day counts the day; a later one the same day may ask.
    if (today != day1 || day1 == 0) {
        save.saveInt(day1Key, today);
        save.saveInt(daysKey, days + 1);
        return;
    }
    if ((opened == 0 && days > 1) || testRateMe) {
        if (dogPlayLogicS) dogPlayLogicS->setRateBool();
        if (dogTalksScript) dogTalksScript->pleaseRateMemaster();
    }
}

void setPlatform::inAppReviewAndroid() {
    platform::ReviewService& review = device::review();
    const bool asked = review.requestReviewFlow([this, &review](const std::string& error) {
        // An empty error means the request succeeded. A failure is reported to the rating window
        // only after the player clicked rate.
        if (error.empty())
            review.launchReviewFlow();
        else if (clickedRate && scriptRateUs)
            scriptRateUs->onClickRateUsError();
    });
    // False means that the request was not made, so the notice is shown here instead.
    if (!asked)
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->showText(std::string(reviewFailedNotice), 3, 13, 0.7f, 1.5f, 2, 1, 5, "",
                             transform().position(), false, 0, 1.5f);
}

} // namespace paw
