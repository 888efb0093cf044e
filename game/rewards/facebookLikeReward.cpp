/*
 * Sends the player to the social page and pays for it when the app is next paused. The visit
 * button raises hasClickedVisitFacebook and opens the link; the pause lowers the flag, starts the
 * window's exit and pays, through the reward window if one sits first under "Random Events",
 * otherwise straight into the coins. Visit, pause and payment have to come in that order, because
 * the flag is the only link between them. Cancelling closes the window and leaves the flag alone.
 */
#include "game/rewards/facebookLikeReward.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

namespace {
void sound(std::string_view clip) {
    if (lerpingGlobal* effects = lerpingGlobal::Instance())
        effects->playOneShotSfx(clip, facebookLikeReward::soundVolume);
}
} // namespace

void facebookLikeReward::onEnable() {
    if (engine::GameObject* buttons = world().find("ButtonsScript"))
        if (auto* hub = buttons->getComponent<MainButtonsLogic>()) hub->hideHouseButtonsActionRandomEvents();
}

void facebookLikeReward::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languageClassExtra) {
        // The place in this array is the index asked of facebookLikeTexts: 0 fills the title, 1 to
        // 3 fill text1 to text3, so the order matters.
        const engine::Ref<engine::Text>* texts[] = {&textTitle, &text1, &text2, &text3};
        for (int i = 0; i < 4; ++i)
            if (*texts[i])
                (*texts[i])->setText(
                    std::string(hub->languageClassExtra->facebookLikeTexts(i, ReturnInfo::getLanguageInfo)));
    }
    invoke("rainbowHarp", harpAfter, [] { sound("rainbowHarp"); });
}

void facebookLikeReward::onClickGoToFacebookAndLike() {
    // Offline the flag stays down, so a later pause pays nothing.
    if (!ReturnInfo::checkForInternet()) {
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->noInternetShow();
        return;
    }
    // Raised before the link opens, since leaving for the page is what pauses the app.
    hasClickedVisitFacebook = true;
    device::openLink(webLinks::socialPage);
}

void facebookLikeReward::out() {
    if (animy)
        animy->setTrigger("out");
    else
        gameObject().setActive(false);
}

void facebookLikeReward::onApplicationPause(bool paused) {
    // The call for coming back, with paused false, is ignored: the payment belongs to leaving.
    if (!paused || !hasClickedVisitFacebook) return;
    // Paid once, for the visit that sent the player away.
    hasClickedVisitFacebook = false;
    out();
    engine::GameObject* events = world().find("Random Events");
    EventInfoLogic* window =
        events && events->childCount() > 0 ? events->child(0).getComponent<EventInfoLogic>() : nullptr;
    if (window) {
        window->giveFacebookReward();
    } else if (ReturnInfo* hub = ReturnInfo::Instance()) {
        // Without the reward window the like still pays.
        hub->coinHandler("+", hub->rewardCoinsAmountGet(likeRewardID));
    }
    sound("ftimebravo");
}

void facebookLikeReward::onClickCancel() {
    out();
    sound("farty");
}

} // namespace paw
