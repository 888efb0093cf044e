/*
 * Drives a two-step checklist whose snack button stays grey and disabled until the player is
 * signed in. onEnable() fills the captions and sets both check marks from the current state.
 * lateUpdate() then watches the sign-in and passes it on to setImageAndButton(), with onlyOnce
 * keeping the enabled look from being applied again on every frame. The snack step is not part of
 * that switch and is tested on the click.
 */
#include "game/cloud/rewards/InviteFriendsInstructions.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/rewards/ReferralKeys.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>

namespace paw {

namespace {
// Preference: the snacks the pets were given.
constexpr std::string_view kSnacks = "snacks";
constexpr float kGrey = 111.0f / 255.0f;

void setText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (label) label->setText(std::string(text));
}

bool signedIn() {
    return CloudGet::instance && CloudGet::instance->isSignedIn();
}
} // namespace

bool InviteFriendsInstructions::snackGiven() {
    return device::preferences().getInt(kSnacks, 0) != 0;
}

void InviteFriendsInstructions::onEnable() {
    if (ReturnInfo* hub = ReturnInfo::Instance(); hub && hub->languageClassExtra) {
        const LanguageClassExtra& texts = *hub->languageClassExtra;
        const std::string language = hub->returnLanguage();
        setText(mainTxt, texts.mainTxtInviteInstructionsWindowFriendSide(language));
        setText(txtinstr1, texts.textInstructions(language, 1));
        setText(txtinstr2, texts.textInstructions(language, 2));
        setText(btnSignInTxt, texts.loginbtnset(language));
        setText(btnGiveSnackTxt, texts.plsrateusButton(language));
    }
    if (checkMark2) checkMark2->setActive(snackGiven());
    if (checkMark1) checkMark1->setActive(signedIn());
}

void InviteFriendsInstructions::lateUpdate() {
    if (!signedIn()) {
        setImageAndButton(false);
        return;
    }
    if (onlyOnce) return;
    onlyOnce = true;
    setImageAndButton(true);
}

// Turning on also ticks the first mark, while turning off leaves it as it was. The mark comes
// before the button test, so it is set even in a window without the button.
void InviteFriendsInstructions::setImageAndButton(bool on) {
    if (on && checkMark1) checkMark1->setActive(true);
    if (!buttonSnack) return;
    buttonSnack->setEnabled(on);
    if (auto* picture = buttonSnack->gameObject().getComponent<engine::Image>()) {
        picture->setRaycastTarget(on);
        picture->setColor(on ? engine::Color::white() : engine::Color{kGrey, kGrey, kGrey, 1});
    }
    // Its caption reads on either tint.
    if (btnGiveSnackTxt) btnGiveSnackTxt->setColor(on ? engine::Color{0, 0, 0, 1} : engine::Color::white());
}

// The closing is counted even when there is no animator to play it; this method does not hide the
// object itself.
void InviteFriendsInstructions::closeWindowInvite() {
    ReturnInfo::E3saveInt(referralKeys::timesCloseInvites,
                          ReturnInfo::E3getInt(referralKeys::timesCloseInvites, 0) + 1);
    if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger("out");
}

// Sign-in alone enables the button, so the snack has to be tested here, and a click before the pet
// was fed does nothing. The welcome window is given this window's parent, which makes it a sibling
// and not a child.
void InviteFriendsInstructions::onClickSnack() {
    if (!signedIn() || !snackGiven() || !giveInviteRewardWindow) return;
    giveInviteRewardWindow(world(), gameObject().transform().parent());
}

} // namespace paw
