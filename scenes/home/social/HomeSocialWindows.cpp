/*
 * Builds the friends side of the social hub: the friends meter, the friend list with its three
 * panels, the action, request and notice windows, and the templates for previews, friend rows and
 * the sign-in notice. The builders store handles in SocialAspectLogic, and button presses come
 * back to it or to a component on the window through Refs. Fixed windows are built once, hidden,
 * and reused by switching them on and off. Templates build a new copy on each call, and preview
 * and notice copies are destroyed when done with. The window, closeButton and hideOnClick helpers
 * serve the other home social builders too.
 */
#include "scenes/home/social/HomeSocialWindows.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/links/friendInfoWindowSentLink.hpp"
#include "game/cloud/social/FriendSocialLogic.hpp"
#include "game/cloud/social/onClickPassAction.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Vector2 kMeterSize{44, 660};
constexpr Vector2 kMeterAt{400, -10};
// Applied to the holder, so the 44 by 660 track covers 22 by 330 units outdoors, and the marker,
// labels and steps shrink with it.
constexpr float kMeterScale = 0.5f;
constexpr Vector2 kMarkerSize{88, 88};
// The marker's height for 0 friends; each friend raises it one step.
constexpr float kMarkerBase = -332, kStep = 133.4f;
constexpr Vector2 kRewardLabelSize{130, 56};

constexpr Vector2 kListSize{960, 580};
// With the panel's offset of -40 it spans y -250 to 170 in the list window, below the title, whose
// lower edge is at 215.
constexpr Vector2 kPanelSize{860, 420};
constexpr Vector2 kRowSize{700, 56};
constexpr Vector2 kWindowSize{640, 380};
constexpr Vector2 kPreviewAt{0, -60};
constexpr Vector2 kNoticeSize{620, 260};
constexpr Vector2 kWideButton{300, 70};
constexpr Vector2 kCloseSize{70, 70};
} // namespace

namespace {
// A preview: what the action does, and its button handing on to the hub, which closes the window.
// The copy sits on the hub; its frame stands lower, clear of the pet's speech at the top.
engine::Prefab preview(std::string name, std::string title, std::string sprite) {
    // Nothing is built until the template is called. The three strings are captured by value,
    // since the parameters are gone by then, and homeCaption runs for each copy, not when the
    // template is stored.
    return [name, title, sprite](World& world, Transform* parent) -> GameObject& {
        GameObject& root = ui::box(world, name, *parent, kWindowSize);
        // The hub lies on the outdoors' room, under the pet: the window draws on its own layer.
        auto& layer = root.addComponent<engine::Canvas>();
        layer.setSortingOrder(kSocialOrder);
        layer.setOverrideSorting(true);
        auto& pass = root.addComponent<onClickPassAction>();
        // This copy belongs to one showing: the next call builds another, so it is destroyed after
        // the press and not hidden like the fixed windows.
        pass.destroyWindowOnClick = true;
        Ref<onClickPassAction> ref = &pass;
        GameObject& frame =
            ui::framed(world, "previewFrame", root.transform(), kWindowSize, kPreviewAt, "windowHub");
        Transform& in = frame.transform();
        ui::shrinkToFit(
            *ui::withText(ui::box(world, "title", in, {520, 60}, {0, 130}), homeCaption(title), 32)
                 .getComponent<engine::Text>(),
            18);
        ui::withPicture(ui::box(world, "picture", in, {120, 120}, {0, 20}), sprite);
        ui::button(world, "PreviewBtn", in, kWideButton, {0, -120}, ui::kGreenColor,
                   homeCaption("Choose a friend"))
            .onClick()
            .addListener(pass, [ref] { ref->onClickBtn(); });
        // The X destroys the copy too; hiding it would leave an unused one behind in the world.
        // The Ref is tested first in case the copy is already gone. The world is captured by
        // reference and has to outlive the copy. {270, 140} is the place closeButton would work
        // out for this window size.
        Ref<GameObject> self = &root;
        ui::iconButton(world, "CloseBtn", in, kCloseSize, {270, 140}, "btnX")
            .onClick()
            .addListener(pass, [self, &world] {
                if (self) world.destroy(*self);
            });
        return root;
    };
}

// One row of the friend list, a button with no caption of its own; its FriendSocialLogic gets the
// text to fill and the hub to report to.
GameObject& friendRow(World& world, Transform* parent, SocialAspectLogic& social) {
    engine::Button& row = ui::button(world, "FriendFab", *parent, kRowSize, {}, ui::kCreamColor, "", 26);
    auto& logic = row.gameObject().addComponent<FriendSocialLogic>();
    logic.socialAspectLogicS = &social;
    // Relies on the caption being the button's first child. Anything placed before it would leave
    // friendText without its text.
    logic.friendText = row.gameObject().child(0).getComponent<engine::Text>();
    Ref<FriendSocialLogic> ref = &logic;
    row.onClick().addListener(logic, [ref] { ref->onClickFriend(); });
    return row.gameObject();
}

// Used by two panels of the friend list, the first-invite one and the rewards one. Both buttons
// carry the same name, so a search by name has to start from the right panel.
engine::Button& sendInviteButton(World& world, Transform& panel, SocialAspectLogic& social, Vector2 at) {
    engine::Button& send = ui::button(world, "AddFriendSocialBtn", panel, kWideButton, at, ui::kGreenColor,
                                      homeCaption("Send invite"));
    Ref<SocialAspectLogic> hub = &social;
    send.onClick().addListener(social, [hub] { hub->onSendNewFriendInvite(); });
    return send;
}

// The friend list's three panels share this size and place, so they overlap if more than one is
// active. Each starts hidden, and whoever shows one has to hide the others.
GameObject& panel(World& world, std::string name, Transform& parent) {
    GameObject& shown = ui::box(world, std::move(name), parent, kPanelSize, {0, -40});
    shown.setActive(false);
    return shown;
}
} // namespace

// Adds a listener beside those the button already has, so a press can both act and close. The
// window is only switched off and can be shown again; the Ref is tested in case it has been
// destroyed.
void hideOnClick(engine::Button& button, GameObject& window) {
    Ref<GameObject> shown = &window;
    button.onClick().addListener(button, [shown] {
        if (shown) shown->setActive(false);
    });
}

// A window's X in its top right corner that hides it.
engine::Button& closeButton(World& world, GameObject& window, Vector2 size) {
    // The centre lies 50 in from the top and right edges. For the 960 by 580 list that is {430,
    // 240}, and the 70 wide X ends at 465 and 275, 15 units inside the frame. Pass the window's
    // own size, or the X lands off its corner.
    engine::Button& close = ui::iconButton(world, "CloseBtn", window.transform(), kCloseSize,
                                           {size.x / 2 - 50, size.y / 2 - 50}, "btnX");
    hideOnClick(close, window);
    return close;
}

// Makes a framed window at its parent's centre and hides it at once, so the caller fills it
// unseen. It does not register the window: the caller has to keep a handle, or nothing can show it
// later.
GameObject& window(World& world, std::string name, Transform& parent, Vector2 size, std::string frame) {
    GameObject& shown = ui::framed(world, std::move(name), parent, size, {}, std::move(frame));
    shown.setActive(false);
    return shown;
}

void friendsMeter(World& world, Transform& outdoors, SocialAspectLogic& social) {
    // The marker's steps span most of a tall screen: the meter stands at a smaller scale between
    // the hub and the right column of buttons.
    GameObject& holder = ui::box(world, "FriendsMeterHolder", outdoors, kMeterSize, kMeterAt);
    // Position and scale sit on the holder, which leaves the meter's own transform plain and lets
    // everything below it be placed in unscaled units.
    holder.transform().setLocalScale({kMeterScale, kMeterScale, 1});
    GameObject& meter =
        ui::withPicture(ui::box(world, "FriendsMeter", holder.transform(), kMeterSize), "friendsMeterTrack");
    auto& fill = *ui::withPicture(ui::fill(world, "meterFill", meter.transform()), "friendsMeterFill")
                      .getComponent<engine::Image>();
    fill.setFillMethod(engine::Image::FillMethod::Vertical);
    fill.setColor(ui::kGreenColor);
    // Empty to match the marker, which starts at the height for 0 friends.
    fill.setFillAmount(0);
    GameObject& marker = ui::box(world, "meterMarker", meter.transform(), kMarkerSize, {0, kMarkerBase});
    ui::withPicture(ui::fill(world, "markerIcon", marker.transform()), "icon_friends");
    ui::outlined(ui::label(world, "friendsCount", marker.transform(), {64, 56}, {74, 0}, ui::kInkColor, 40));
    // Each reward label stands level with the marker's height for that many friends: -198.6, -65.2
    // and 68.2. Both use kMarkerBase and kStep, so a change to the step has to keep the labels and
    // the marker together.
    for (int friendNumber = 1; friendNumber <= 3; ++friendNumber)
        ui::outlined(ui::label(
            world, "friendReward" + std::to_string(friendNumber), meter.transform(), kRewardLabelSize,
            {-100, kMarkerBase + kStep * static_cast<float>(friendNumber)}, ui::kInkColor, 36));
    // The two fade names are set here, so code that plays this fade has to use show and hide.
    ui::withFade(meter, 0.3f, false, {.in = "show", .out = "hide"});
    // The hub gets the meter and not the holder: switching it leaves the holder's place and scale
    // alone, and the fill, marker and labels are found beneath it.
    social.FriendsMeter = &meter;
}

// Only stores the four templates, so it needs no world or canvas; a preview comes into being when
// the hub calls one with a parent.
void previewTemplates(SocialAspectLogic& social) {
    social.SendNaughtyPreviewWindow_NOFF = preview("SendNaughtyPreviewWindow_NOFF", "Naughty gift", "poopb");
    social.AddFriendPreviewWindow_NOFF = preview("AddFriendPreviewWindow_NOFF", "Add friend", "icon_friends");
    social.SendGiftPreviewWindow_NOFF = preview("SendGiftPreviewWindow_NOFF", "Send gift", "giftFriend");
    social.WalkPreviewWindow_NOFF = preview("WalkPreviewWindow_NOFF", "Walk invite", "walkFriend");
}

void friendWindows(World& world, Transform& canvas, SocialAspectLogic& social) {
    GameObject& list = window(world, "FriendsWindow_NOFF", canvas, kListSize, "windowStore");
    Transform& in = list.transform();
    ui::shrinkToFit(
        *ui::withText(ui::box(world, "title", in, {760, 60}, {0, 245}), homeCaption("Friends"), 34)
             .getComponent<engine::Text>(),
        20);
    Ref<SocialAspectLogic> hub = &social;
    // The X carries two listeners: closeButton has already added the one that hides the list, and
    // this one tells the hub, so the tutorial step is cancelled as well.
    closeButton(world, list, kListSize).onClick().addListener(social, [hub] {
        hub->onCloseFriendWindowTutorialCancel();
    });

    GameObject& none = panel(world, "SendFirstInvite_NOFF", in);
    social.sendFirstInviteTxt = &ui::shrinkToFit(
        ui::label(world, "sendFirstInviteTxt", none.transform(), {760, 140}, {0, 100}, ui::kInkColor, 32),
        18);
    sendInviteButton(world, none.transform(), social, {-170, -120});
    social.SendFirstInvite_NOFF = &none;

    GameObject& choose = panel(world, "SelectAfriend_NOFF", in);
    GameObject& view = ui::box(world, "rectyScroolView", choose.transform(), kPanelSize, {});
    // The rows hang from the view's top and the column takes their length, so a long list scrolls;
    // the rows past the view's edges are out of sight and reach.
    GameObject& rows = ui::box(world, "FriendFabParentSetTo", view.transform(), kPanelSize, {});
    engine::RectTransform& column = *rows.rectTransform();
    column.setAnchors({0.5f, 1}, {0.5f, 1});
    // With anchors and pivot both at the top centre, position 0 keeps the first row at the view's
    // upper edge while the column grows downward.
    column.setPivot({0.5f, 1});
    column.setAnchoredPosition({0, 0});
    auto& layout = rows.addComponent<engine::VerticalLayoutGroup>();
    layout.setSpacing(6);
    layout.setChildAlignment(engine::TextAnchor::UpperCenter);
    // Gives the column the length of its rows. They are 56 tall with 6 between: six take 366 and
    // fit the 420 high view, seven take 428 and scroll.
    layout.setFitsChildren(true);
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setContent(&column);
    scroll.setHorizontal(false);
    scroll.setClipsContent(true);
    social.FriendFabParentSetTo = &rows;
    social.rectyScrool = rows.rectTransform();
    social.SelectAfriend_NOFF = &choose;
    Ref<SocialAspectLogic> owner = &social;
    // The row template holds the hub by Ref and uses it without a test, so the hub must still
    // exist when rows are made.
    social.FriendFab = [owner](World& w, Transform* parent) -> GameObject& {
        return friendRow(w, parent, *owner);
    };

    GameObject& rewards = panel(world, "sendInvitesReward_NOFF", in);
    social.SocialInfoTxt = &ui::shrinkToFit(
        ui::label(world, "SocialInfoTxt", rewards.transform(), {760, 220}, {0, 80}, ui::kInkColor, 28), 16);
    sendInviteButton(world, rewards.transform(), social, {-170, -140});
    social.sendInvitesReward_NOFF = &rewards;
    social.FriendsWindow_NOFF = &list;

    GameObject& actions = window(world, "WindowFriendDo_NOFF", canvas, kWindowSize, "windowHub");
    Transform& at = actions.transform();
    closeButton(world, actions, kWindowSize);
    // Each entry pairs a button with the hub field that receives its label and the hub method its
    // press calls. The sign of y chooses the look: below the middle a low red button in the
    // centre, above it a tall green one in the row.
    const struct {
        const char* name;
        Ref<engine::Text> SocialAspectLogic::*label;
        void (SocialAspectLogic::*press)();
        float y;
    } buttons[] = {
        {"RemoveFriendBtn", &SocialAspectLogic::RemoveFriendTxt, &SocialAspectLogic::onClickRemoveFriend,
         -110},
        {"SendGiftFriendBtn", &SocialAspectLogic::SendGiftTxt, &SocialAspectLogic::onClickSendGiftOpen, 60},
        {"WalkInviteFriendBtn", &SocialAspectLogic::SendWalkTxt, &SocialAspectLogic::onSelectWalkSend, 60},
    };
    // The upper row fills from left to right in table order: gift at -140, walk at 140, with 40
    // units between the 240 wide buttons. Another upper entry would land at 420, outside the 640
    // wide window, so the start and the step would have to change with it.
    float x = -140;
    for (const auto& b : buttons) {
        const Vector2 place = b.y < 0 ? Vector2{0, b.y} : Vector2{x, b.y};
        if (b.y > 0) x += 280;
        engine::Button& button = ui::button(world, b.name, at, {240, b.y < 0 ? 70.f : 120.f}, place,
                                            b.y < 0 ? ui::kRedColor : ui::kGreenColor, "", 24);
        // Writes through the member pointer into the hub's own field. The button is made with an
        // empty caption, and its first child is the text the hub fills.
        social.*b.label = &ui::shrinkToFit(*button.gameObject().child(0).getComponent<engine::Text>(), 14);
        // Copied out of the entry because the table is local: a listener that kept a reference to
        // b would read it after this function has returned.
        const auto press = b.press;
        button.onClick().addListener(social, [hub, press] { ((*hub).*press)(); });
    }
    social.WindowFriendDo_NOFF = &actions;
}

// The request window has no X, so the player answers with accept or deny. Both call the same hub
// method, with true or false.
void requestWindows(World& world, Transform& canvas, SocialAspectLogic& social) {
    Ref<SocialAspectLogic> hub = &social;
    GameObject& request = window(world, "newFriendRequestWindow_NOFF", canvas, kWindowSize, "windowHub");
    Transform& in = request.transform();
    social.newFriendTxt =
        &ui::shrinkToFit(ui::label(world, "newFriendTxt", in, {520, 56}, {0, 120}, ui::kInkColor, 30), 18);
    social.newFriendNameTxt = &ui::shrinkToFit(
        ui::label(world, "newFriendNameTxt", in, {520, 70}, {0, 30}, ui::kBrownColor, 36), 16);
    engine::Button& accept = ui::button(world, "acceptBtn", in, {240, 70}, {-140, -110}, ui::kGreenColor, "");
    social.acceptText = &ui::shrinkToFit(*accept.gameObject().child(0).getComponent<engine::Text>(), 14);
    accept.onClick().addListener(social, [hub] { hub->acceptFriendRequest(true); });
    engine::Button& deny = ui::button(world, "denyBtn", in, {240, 70}, {140, -110}, ui::kRedColor, "");
    social.denyText = &ui::shrinkToFit(*deny.gameObject().child(0).getComponent<engine::Text>(), 14);
    deny.onClick().addListener(social, [hub] { hub->acceptFriendRequest(false); });
    // Deny hides the window here as well as telling the hub. Accept gets no such listener, so
    // closing after it is left to the holder of newFriendRequestWindow_NOFF.
    hideOnClick(deny, request);
    social.newFriendRequestWindow_NOFF = &request;

    // Its fourth child shows a tick or a cross.
    GameObject& welcome = window(world, "youGotAnewFriend_NOFF", canvas, kWindowSize, "windowHub");
    Transform& w = welcome.transform();
    social.youGotAnewFriendText = &ui::shrinkToFit(
        ui::label(world, "youGotAnewFriendText", w, {520, 120}, {0, 90}, ui::kInkColor, 30), 16);
    closeButton(world, welcome, kWindowSize);
    hideOnClick(ui::button(world, "okBtn", w, {240, 70}, {0, -130}, ui::kGreenColor, homeCaption("Done")),
                welcome);
    // Has to stay the fourth child added, after the text, the X and the done button. A new child
    // goes after it, or the place of the tick or cross shifts.
    ui::withPicture(ui::box(world, "resultPicture", w, {110, 110}, {0, -20}), "check_green");
    social.youGotAnewFriend_NOFF = &welcome;

    // A template like the previews: it uses the frame directly instead of the window helper, so
    // the copy is not hidden when made, and the sign-in press destroys it.
    social.noticeNewFriendSignInOK = [hub](World& wo, Transform* parent) -> GameObject& {
        GameObject& notice =
            ui::framed(wo, "noticeNewFriendSignInOK", *parent, kNoticeSize, {}, "windowNotice");
        auto& pass = notice.addComponent<onClickPassAction>();
        pass.destroyWindowOnClick = true;
        Ref<onClickPassAction> ref = &pass;
        ui::button(wo, "signInNoticeBtn", notice.transform(), {240, 70}, {0, -70}, ui::kGreenColor,
                   homeCaption("Sign in"))
            .onClick()
            .addListener(pass, [ref] { ref->onClickBtn(); });
        ui::shrinkToFit(
            ui::label(wo, "signInNoticeTxt", notice.transform(), {540, 90}, {0, 40}, ui::kInkColor, 28), 16);
        return notice;
    };
}

void noticeWindows(World& world, Transform& canvas, SocialAspectLogic& social) {
    // Has no button of its own, so the player cannot dismiss it; it goes away when code switches
    // it off through PlsWait_Loading_NOFF.
    GameObject& wait = window(world, "PlsWait_Loading_NOFF", canvas, kNoticeSize, "windowNotice");
    ui::withText(ui::box(world, "waitTxt", wait.transform(), {520, 80}, {}), homeCaption("Loading..."), 32);
    ui::withFade(wait, 0.25f, true);
    social.PlsWait_Loading_NOFF = &wait;

    GameObject& success = window(world, "successInfoWindow_NOFF", canvas, kNoticeSize, "windowNotice");
    // 440 wide to stay clear of the X: the text ends at x 220 and the X begins at 225.
    social.infoWindowSucces_Text = &ui::shrinkToFit(
        ui::label(world, "infoWindowSucces_Text", success.transform(), {440, 80}, {0, 10}, ui::kInkColor, 32),
        16);
    closeButton(world, success, kNoticeSize);
    social.successInfoWindow_NOFF = &success;

    // Its third child tells more about a sent walk invitation.
    GameObject& sent = window(world, "extraInfoAfterSentLinkFriend_NOFF", canvas, kWindowSize, "windowHub");
    auto& info = sent.addComponent<friendInfoWindowSentLink>();
    info.mainInfoText = &ui::shrinkToFit(
        ui::label(world, "mainInfoText", sent.transform(), {520, 110}, {0, 100}, ui::kInkColor, 28), 16);
    info.imgInfo =
        ui::withPicture(ui::box(world, "imgInfo", sent.transform(), {110, 110}, {0, -20}), "talkon")
            .getComponent<engine::Image>();
    GameObject& extra = ui::box(world, "extraPanel", sent.transform(), {520, 70}, {0, -120});
    social.extraInfoAfterSentLinkFriendTxt =
        &ui::shrinkToFit(ui::label(world, "extraInfoAfterSentLinkFriendTxt", extra.transform(), {520, 70}, {},
                                   ui::kInkColor, 22),
                         14);
    // Hidden on its own, so showing the window leaves this line out until the panel is switched on
    // as well.
    extra.setActive(false);
    // Added after the extra panel on purpose: text, picture and panel come first, which keeps the
    // panel the third child.
    closeButton(world, sent, kWindowSize);
    // The hub keeps the component here, not the window object as for the other windows, so it
    // reaches the text and picture directly and the window through the component.
    social.extraInfoAfterSentLinkFriend_NOFF = &info;
}

} // namespace paw::scenes::home
