/*
 * Builds the windows for inviting new players and for welcoming a player who was invited, and adds
 * them to the canvas of the existing friend windows. The inviting side hangs on one component that
 * receives the button clicks and owns the texts and notices it shows. The welcoming side is a list
 * of two steps, a reward window built on demand and an apology for players who don't qualify, with
 * a separate object holding references to the steps and the apology. The social hub and its friend
 * windows must be built first, since this code attaches to them.
 */
#include "scenes/home/social/HomeSocialInvite.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/social/HomeSocialWindows.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/rewards/InviteFriendsInstructions.hpp"
#include "game/cloud/rewards/InviteWelcomeStart.hpp"
#include "game/cloud/rewards/alreadyPlayed.hpp"
#include "game/cloud/rewards/giveInviteReward.hpp"
#include "game/cloud/rewards/inviteLogicCloud.hpp"
#include "game/core/behaviours/objects/switches/showExtraInfo.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/top/flow/noInterntSign.hpp"

#include <string>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Vector2 kInviteSize{960, 580};
constexpr Vector2 kNoticeSize{620, 260};
constexpr Vector2 kStepsSize{760, 480};
constexpr Vector2 kWideButton{300, 70};
// The two columns are centred at -220 and 220, so at 400 wide they run from -420 to -20 and from
// 20 to 420, with 40 between them.
constexpr Vector2 kColumn{400, 44};

// The size starts at fontSize and may go down to `least`. It returns the Text itself, so callers
// can store its address in the field their component fills.
Text& text(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at, int fontSize,
           int least) {
    return ui::shrinkToFit(ui::label(world, std::move(name), parent, size, at, ui::kInkColor, fontSize),
                           least);
}

// A notice over the invite window: one line and its X.
GameObject& notice(World& world, std::string name, Transform& parent, std::string caption) {
    // An empty caption leaves the notice without a text of its own, for callers that add their own
    // lines. As a child of the invite window it is also out of sight whenever that window is
    // hidden.
    GameObject& shown = window(world, std::move(name), parent, kNoticeSize, "windowNotice");
    if (!caption.empty())
        ui::shrinkToFit(*ui::withText(ui::box(world, "noticeTxt", shown.transform(), {460, 140}, {0, 0}),
                                      homeCaption(caption), 30)
                             .getComponent<Text>(),
                        16);
    closeButton(world, shown, kNoticeSize);
    return shown;
}

// Needs two separate lines, so it asks for a notice without a caption and gives both texts to
// noInterntSign. The title spans 20 to 80 and the body -85 to 5, which keeps them apart.
GameObject& noInternetNotice(World& world, Transform& parent) {
    GameObject& shown = notice(world, "noInternet", parent, "");
    auto& sign = shown.addComponent<noInterntSign>();
    sign.textPresent = &text(world, "title", shown.transform(), {460, 60}, {0, 50}, 30, 18);
    sign.textMain = &text(world, "body", shown.transform(), {460, 90}, {0, -40}, 22, 14);
    return shown;
}

void inviteWindow(World& world, Transform& canvas, SocialAspectLogic& social, MainButtonsLogic& hub,
                  coinAnimateGetCoinsLogic& coins) {
    GameObject& shown = window(world, "inviteWindow_NOFF", canvas, kInviteSize, "windowStore");
    Transform& in = shown.transform();
    auto& invite = shown.addComponent<inviteLogicCloud>();
    // Taken from the hub at this moment, so the hub's own reference has to be set before this
    // runs; a later change there doesn't reach the invite window.
    invite.dogPlayLogicS = hub.dogPlayLogicS;
    invite.coinsCallGive = &coins;
    closeButton(world, shown, kInviteSize);
    invite.titleText1 = &text(world, "titleText1", in, {700, 60}, {0, 240}, 36, 20);
    invite.titleText2 = &text(world, "titleText2", in, kColumn, {-220, 175}, 28, 16);
    invite.textMain1 = &text(world, "textMain1", in, {400, 200}, {-220, 50}, 24, 12);
    invite.titleText3 = &text(world, "titleText3", in, kColumn, {220, 175}, 28, 16);
    invite.textMain2 = &text(world, "textMain2", in, {400, 200}, {220, 50}, 22, 10);
    ui::withPicture(ui::box(world, "invitePicture", in, {70, 70}, {-260, -100}), "giftFriend");
    invite.textStatus = &text(world, "textStatus", in, {300, 50}, {-60, -100}, 26, 14);
    invite.textStatusNumber = &text(world, "textStatusNumber", in, {90, 50}, {150, -100}, 30, 16);

    Ref<inviteLogicCloud> ref = &invite;
    engine::Button& send =
        ui::button(world, "btnSendInvites", in, kWideButton, {-170, -200}, ui::kGreenColor, "");
    // Even with an empty text the button makes its caption as child 0. The logic gets that Text to
    // write into, and the reference is followed unchecked, so nothing may be put in front of it.
    invite.btnSendInvitesTxt = &ui::shrinkToFit(*send.gameObject().child(0).getComponent<Text>(), 14);
    send.onClick().addListener(invite, [ref] { ref->onButtonClick(); });
    engine::Button& check =
        ui::button(world, "btnCheckRewards", in, kWideButton, {170, -200}, ui::kGreenColor, "");
    invite.btnCheckRewardsTxt = &ui::shrinkToFit(*check.gameObject().child(0).getComponent<Text>(), 14);
    check.onClick().addListener(invite, [ref] { ref->checkRewards(); });

    // The notices are built after the window's texts and buttons so that they stand over them.
    invite.noInternet = &noInternetNotice(world, in);
    invite.somethingWrong = &notice(world, "somethingWrong", in, "Something went wrong. Try again.");
    invite.onFailed = &notice(world, "onFailed", in, "The link could not be made. Try again.");
    invite.nothingNew = &notice(world, "nothingNew", in, "No new invites yet");
    invite.newInvite = &notice(world, "newInvite", in, "New friends joined!");
    // Once the player is back from sharing the link: what to do next.
    GameObject& extra = notice(world, "extraInfo_NOFF", in, "");
    invite.extraInfoNoff = &text(world, "extraInfoNoff", extra.transform(), {480, 170}, {0, -10}, 24, 12);
    auto& later = shown.addComponent<showExtraInfo>();
    later.extraInfoWindow = &extra;
    // The component is on the window but starts disabled, so it stays idle until something enables
    // it.
    later.setEnabled(false);

    // Beside the send-invite button of both the no-friends and the invite-rewards panels: a player
    // without friends is the one who needs new players most.
    Ref<GameObject> opened = &shown;
    // Both panels are used without a null check, so the friend windows must have filled these
    // fields already. The two buttons open the same invite window.
    for (GameObject* panel : {social.SendFirstInvite_NOFF.get(), social.sendInvitesReward_NOFF.get()}) {
        // The height is copied from the panel's own send button so both stand in one line even if
        // the panels differ. Without that button the height falls back to 0, the panel's middle.
        const Transform* send = panel->transform().find("AddFriendSocialBtn");
        const float y = send ? send->gameObject().rectTransform()->anchoredPosition().y : 0;
        ui::button(world, "InviteRewardsBtn", panel->transform(), kWideButton, {170, y}, ui::kGoldColor,
                   homeCaption("Invite rewards"))
            .onClick()
            .addListener(invite, [opened] {
                if (opened) opened->setActive(true);
            });
    }
}

// Returns a builder, so no window exists until the reward is given. Each call makes a fresh copy
// that its OK button destroys.
engine::Prefab welcomeGift() {
    return [](World& world, Transform* parent) -> GameObject& {
        GameObject& shown = ui::framed(world, "giveInviteReward", *parent, {640, 380}, {}, "windowHub");
        Transform& in = shown.transform();
        auto& gift = shown.addComponent<giveInviteReward>();
        gift.rewardText = &text(world, "rewardText", in, {520, 110}, {0, 100}, 32, 16);
        ui::withPicture(ui::box(world, "coinPicture", in, {90, 90}, {-60, -20}), "Items/coin2");
        gift.coinsSet = &text(world, "coinsSet", in, {160, 60}, {60, -20}, 32, 16);
        Ref<GameObject> self = &shown;
        ui::button(world, "okBtn", in, {240, 70}, {0, -130}, ui::kGreenColor, homeCaption("OK :)"))
            .onClick()
            .addListener(gift, [self, &world] {
                // The reference is tested first, so a repeated click on a window already destroyed
                // does nothing.
                if (self) world.destroy(*self);
            });
        return shown;
    };
}

// One step: its line, its button and the check mark once it is done.
engine::Button& step(World& world, Transform& in, float y, Ref<Text>& line, Ref<Text>& caption,
                     Ref<GameObject>& mark, std::string name) {
    // line, caption and mark are references to the guide's own fields, so this fills them
    // directly. All three parts share y: the text ends at 80, the button runs from 100 to 300 and
    // the mark from 307 to 363, inside the frame's edge at 380.
    line = &text(world, "txtinstr" + name, in, {420, 70}, {-130, y}, 26, 14);
    engine::Button& button = ui::button(world, "btn" + name, in, {200, 64}, {200, y}, ui::kGreenColor, "");
    caption = &ui::shrinkToFit(*button.gameObject().child(0).getComponent<Text>(), 12);
    GameObject& check =
        ui::withPicture(ui::box(world, "checkMark" + name, in, {56, 56}, {335, y}), "check_green");
    check.setActive(false);
    mark = &check;
    return button;
}

// Neither window is opened here; both are handed to InviteWelcomeStart at the end.
void invitedWindows(World& world, Transform& canvas) {
    GameObject& steps = window(world, "InviteFriendsInstructions_NOFF", canvas, kStepsSize, "windowHub");
    Transform& in = steps.transform();
    auto& guide = steps.addComponent<InviteFriendsInstructions>();
    ui::withFade(steps, 0.25f, true);
    // Under the frame's header band.
    guide.mainTxt = &text(world, "mainTxt", in, {640, 90}, {0, 100}, 26, 12);
    // The rows are 110 apart, at -15 and -125. ReturnInfo is looked up at the click rather than
    // now, and if there is none the click does nothing.
    step(world, in, -15, guide.txtinstr1, guide.btnSignInTxt, guide.checkMark1, "1")
        .onClick()
        .addListener(guide, [] {
            if (ReturnInfo* info = ReturnInfo::Instance()) info->notSignedInShow();
        });
    Ref<InviteFriendsInstructions> ref = &guide;
    engine::Button& snack =
        step(world, in, -125, guide.txtinstr2, guide.btnGiveSnackTxt, guide.checkMark2, "2");
    snack.onClick().addListener(guide, [ref] { ref->onClickSnack(); });
    guide.buttonSnack = &snack;
    guide.giveInviteRewardWindow = welcomeGift();
    // Closing goes through the guide instead of the shared close button, so its own closing step
    // runs.
    ui::iconButton(world, "CloseBtn", in, {70, 70}, {kStepsSize.x / 2 - 50, kStepsSize.y / 2 - 50}, "btnX")
        .onClick()
        .addListener(guide, [ref] { ref->closeWindowInvite(); });

    GameObject& sorry = window(world, "alreadyPlayed_NOFF", canvas, {640, 380}, "windowHub");
    auto& played = sorry.addComponent<alreadyPlayed>();
    played.sorryNewPlayersOnly =
        &text(world, "sorryNewPlayersOnly", sorry.transform(), {520, 180}, {0, 50}, 28, 14);
    hideOnClick(ui::button(world, "okBtn", sorry.transform(), {240, 70}, {0, -130}, ui::kGreenColor,
                           homeCaption("OK")),
                sorry);

    // The opener stands on an object of its own, not in either window, so hiding a window doesn't
    // switch it off as well.
    auto& opener = world.createObject("InviteWelcomeStart").addComponent<InviteWelcomeStart>();
    opener.instructions = &steps;
    opener.alreadyPlayedWindow = &sorry;
}
} // namespace

// Must run after the social hub and its friends window are built; if either is absent it returns
// and no invite window exists. The canvas is found as the friends window's parent, so the new
// windows share its layer and come after those already there.
void buildHomeSocialInvite(World& world, MainButtonsLogic& hub, coinAnimateGetCoinsLogic& coins) {
    SocialAspectLogic* social = hub.socialAspectLogicS.get();
    if (!social || !social->FriendsWindow_NOFF) return;
    Transform& canvas = *social->FriendsWindow_NOFF->transform().parent();
    inviteWindow(world, canvas, *social, hub, coins);
    invitedWindows(world, canvas);
}

} // namespace paw::scenes::home
