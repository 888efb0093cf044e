/*
 * Builds the walk-invitation side of the social hub: a button outdoors, a scrolling list of
 * invitations and a window for an accepted one. Each builder hands what it made to
 * SocialAspectLogic, which is then the way to show the pieces, fill their texts and make rows.
 * Presses travel back through Refs held by the click listeners. The button and both windows start
 * hidden. The hub's mainButtonsLogic and its miniGames must be set beforehand, because the
 * accepted window reads them while it is being built.
 */
#include "scenes/home/social/HomeSocialWalks.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/social/HomeSocialWindows.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/cloud/walks/showClickOnSocial.hpp"
#include "game/minigames/hub/gameLogicGeneral.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Vector2 kInviteBtnSize{120, 120};
// Outdoors, left of the hub and clear of the room's buttons.
constexpr Vector2 kInviteBtnAt{-330, 40};
constexpr Vector2 kListSize{900, 560};
// Wide enough for a row as the list draws it: 420 * 1.75 = 735 of the 760 units.
constexpr Vector2 kRowsSize{760, 330};
// The list draws each row at 1.75 times its size.
constexpr Vector2 kRowSize{420, 40};
// The two answers stand 45 apart in a row, so 36 leaves a gap of 9 between them.
constexpr Vector2 kAnswerSize{36, 36};
constexpr Vector2 kAcceptedSize{640, 380};

// Makes one invitation row, called through the hub's newInviteInfo template. The window goes along
// as windowParent so the row's logic can reach the list it stands in. The name ends at x 100 and
// the accept button begins at 122, so a long name shrinks instead of running under it.
GameObject& inviteRow(World& world, Transform* parent, GameObject& window) {
    GameObject& row = ui::withPanel(ui::box(world, "newInviteInfo", *parent, kRowSize), ui::kCreamColor);
    auto& info = row.addComponent<giftInfoLogic>();
    info.windowParent = &window;
    info.playerNameText = &ui::shrinkToFit(
        ui::label(world, "playerNameText", row.transform(), {300, 36}, {-50, 0}, ui::kInkColor, 20), 10);
    Ref<giftInfoLogic> ref = &info;
    ui::iconButton(world, "acceptWalkBtn", row.transform(), kAnswerSize, {140, 0}, "check_green")
        .onClick()
        .addListener(info, [ref] { ref->onClickAccept(); });
    ui::iconButton(world, "denyWalkBtn", row.transform(), kAnswerSize, {185, 0}, "cross")
        .onClick()
        .addListener(info, [ref] { ref->onClickDeny(); });
    return row;
}

void invitationsButton(World& world, Transform& outdoors, SocialAspectLogic& social) {
    engine::Button& open =
        ui::iconButton(world, "newSocialInfoBtn", outdoors, kInviteBtnSize, kInviteBtnAt, "walkInvitesBtn");
    Ref<SocialAspectLogic> hub = &social;
    open.onClick().addListener(social, [hub] { hub->onSocialInfoClickMainActivity(); });
    GameObject& button = open.gameObject();
    ui::withFade(button, 0.3f, true);
    auto& hint = button.addComponent<showClickOnSocial>();
    // Below the button, pointing up at it, so it covers nothing the player presses.
    GameObject& hand = ui::withPicture(ui::box(world, "handHelper", button.transform(), {80, 80}, {0, -105}), "hand");
    // The hand is a child of the button, so it can appear only while the button itself is active;
    // showClickOnSocial holds it as handHelper.
    hand.setActive(false);
    hint.handHelper = &hand;
    // Hidden last, once fade and hint are in place. Nothing here shows it again: that goes through
    // newSocialInfoBtn.
    button.setActive(false);
    social.newSocialInfoBtn = &button;
}

void invitationsWindow(World& world, Transform& canvas, SocialAspectLogic& social) {
    GameObject& list = window(world, "newInviteWindow_NOFF", canvas, kListSize, "windowStore");
    Transform& in = list.transform();
    social.walkInvitesText =
        &ui::shrinkToFit(ui::label(world, "walkInvitesText", in, {700, 60}, {0, 235}, ui::kInkColor, 34), 18);
    closeButton(world, list, kListSize);
    // The view spans y -145 to 185, which leaves 20 units to the title above and 20 to the
    // deny-all button below.
    GameObject& view = ui::box(world, "newInviteInfoView", in, kRowsSize, {0, 20});
    GameObject& rows = ui::box(world, "newInviteInfoParent", view.transform(), kRowsSize, {});
    auto& layout = rows.addComponent<engine::VerticalLayoutGroup>();
    layout.setSpacing(12);
    layout.setChildAlignment(engine::TextAnchor::UpperCenter);
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setContent(rows.rectTransform());
    scroll.setHorizontal(false);
    scroll.setClipsContent(true);
    social.newInviteInfoParent = &rows;
    Ref<GameObject> shown = &list;
    // A template, not a row: each call builds a new row under the given parent. It captures the
    // list's Ref by value because the local reference ends with this function.
    social.newInviteInfo = [shown](World& w, Transform* parent) -> GameObject& {
        return inviteRow(w, parent, *shown);
    };
    Ref<SocialAspectLogic> hub = &social;
    engine::Button& denyAll = ui::button(world, "denyAllWalkBtn", in, {300, 70}, {0, -200}, ui::kRedColor,
                                         homeCaption("Deny all"));
    // Two listeners share this button: this one deletes the invitations through the hub, the next
    // hides the list.
    denyAll.onClick().addListener(social, [hub] { hub->deleteAllWalkInvites(); });
    hideOnClick(denyAll, list);
    social.newInviteWindow_NOFF = &list;
}

void acceptedWindow(World& world, Transform& canvas, SocialAspectLogic& social) {
    GameObject& accepted = window(world, "inviteAcceptedFromFriend_NOFF", canvas, kAcceptedSize, "windowHub");
    Transform& in = accepted.transform();
    social.friendAcceptedInfoText = &ui::shrinkToFit(
        ui::label(world, "friendAcceptedInfoText", in, {540, 130}, {0, 95}, ui::kInkColor, 26), 12);
    ui::withPicture(ui::box(world, "walkPicture", in, {110, 110}, {0, -25}), "walkFriend");
    closeButton(world, accepted, kAcceptedSize);
    // Starts the walk as the play-games window's walk button does, energy check and screen turn included.
    engine::Button& start =
        ui::button(world, "startWalkBtn", in, {240, 70}, {0, -135}, ui::kGreenColor, homeCaption("Walk"));
    // Read once, at build time: a miniGames set on the hub later is not seen by this button.
    Ref<GameObject> games = social.mainButtonsLogic ? social.mainButtonsLogic->miniGames : nullptr;
    // Without the games object or its gameLogicGeneral no walk starts, and the press still hides
    // the window through the listener added below.
    start.onClick().addListener(accepted, [games] {
        if (auto* walk = games ? games->getComponent<gameLogicGeneral>() : nullptr) walk->onRealWalkClickDo();
    });
    hideOnClick(start, accepted);
    social.inviteAcceptedFromFriend_NOFF = &accepted;
}
} // namespace

void walkWindows(World& world, Transform& canvas, Transform& outdoors, SocialAspectLogic& social) {
    invitationsButton(world, outdoors, social);
    invitationsWindow(world, canvas, social);
    acceptedWindow(world, canvas, social);
}

} // namespace paw::scenes::home
