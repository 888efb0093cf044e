/*
 * Builds the portrait screen over the walk on two canvases laid out at 720 by 1280: Main_Canvas
 * holds the clock, counters, Zaru's offer, party and buttons, and OverDogCanvasHolder draws its
 * windows above them. The helpers create widgets, hide those that wait for an event, and store
 * their addresses in the walk, the collector, the party hub or the pet's video, which use them
 * later. Buttons call into the walk or switch a window on and off. The collector must exist
 * beforehand, and the bottom buttons are made before the windows they open.
 */
#include "scenes/walk/WalkReal.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerCup.hpp"
#include "game/ads/offers/watcRewardedAddCupGame.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/cloud/walks/showPartyMembers.hpp"
#include "game/core/flow/onStartVideoShow.hpp"
#include "game/core/layout/OrientationChange.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/vehicle/RealWalkLogic.hpp"
#include "game/vehicle/iterateInstanceWalked.hpp"
#include "game/vehicle/walk/autoPickCoins.hpp"
#include "game/vehicle/walk/infoWalkShow.hpp"
#include "game/vehicle/walk/pocketModeOnClick.hpp"
#include "game/vehicle/walk/walkVideoLogic.hpp"
#include "scenes/common/OrientationCover.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include <string>

namespace paw::scenes::walk {

namespace {
using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr int kScreenOrder = 10, kPopupOrder = 30;
// The screen is laid out for a phone standing up.
constexpr Vector2 kPortrait{720, 1280};
// Three of these at x = -240, 0 and 240 leave gaps of 20 and end at 350, within the half width of
// 360.
constexpr Vector2 kButtonSize{220, 92};
constexpr float kButtonsY = -570;
// A window takes a quarter of the screen or more, so it blocks what lies under it.
constexpr Vector2 kWindowSize{620, 520}, kNoticeSize{620, 260};
constexpr Vector2 kLine{560, 130};
// The XP popup shows above the pet.
constexpr float kXpPopupSize = 0.6f;
constexpr Vector2 kXpPopupAt{0, 120};
constexpr float kNoticeSeconds = 1.5f;

// The caption goes through homeCaption here, so callers pass the plain English key and not a text
// already translated.
engine::Button& captioned(World& world, std::string name, Transform& parent, Vector2 at, std::string caption,
                          std::string sprite, Vector2 size = kButtonSize) {
    return ui::pictogramButton(world, std::move(name), parent, size, at, ui::kBlueColor, homeCaption(caption),
                               std::move(sprite), 24);
}

// Longer translations shrink from the given size towards 16 to stay within the 560 by 130 box.
engine::Text& line(World& world, std::string name, Transform& parent, Vector2 at, int size = 28) {
    return ui::shrinkToFit(ui::label(world, std::move(name), parent, kLine, at, ui::kInkColor, size), 16);
}

// A window over the walk with its text and an OK that closes it.
GameObject& notice(World& world, std::string name, Transform& parent, std::string text,
                   Vector2 size = kNoticeSize) {
    // The text is used as given, so callers translate it first or pass an empty string to be
    // filled later. The child names "noticeTxt" and "okBtn" matter: party(), zaruOffer() and
    // videoError() find children by these names and use the result at once, so a renamed child
    // breaks them.
    GameObject& w = ui::framed(world, std::move(name), parent, size, {}, "windowNotice");
    line(world, "noticeTxt", w.transform(), {0, 30}).setText(std::move(text));
    // The button sits 70 above the lower edge: for a height of 260 that is y = -130 + 70 = -60.
    captioned(world, "okBtn", w.transform(), {0, -size.y / 2 + 70}, "OK", "btnYes")
        .onClick()
        .addListener(w, [&w] { w.setActive(false); });
    w.setActive(false);
    return w;
}

// Shown for a moment, then gone by itself; "D" shows it for a moment again.
void fadesAway(GameObject& object) {
    // The state has no clip; it lasts 1.5 seconds and then switches the whole object off, so the
    // object has to be made active again before it can be seen.
    object.addComponent<engine::Animator>(AnimatorController::Builder()
                                              .state("shown", kNoticeSeconds)
                                              .deactivateAtEnd()
                                              .transitionFromAny("shown")
                                              .onTrigger("D")
                                              .build());
}

// Zaru's offer shrinks aside while the player walks and comes back when they stop.
std::shared_ptr<const AnimatorController> asideWhileWalking() {
    // "shown" just holds full size. "out" and "in" have no transition at their end, so the offer
    // stays at 0.7 or at 1 until the next trigger comes.
    return AnimatorController::Builder()
        .state("shown", AnimationClip("shown", 0.3f).scale({{0, {1, 1, 1}}}))
        .state("out", AnimationClip("out", 0.3f).scale({{0, {1, 1, 1}}, {1, {0.7f, 0.7f, 1}}}))
        .state("in", AnimationClip("in", 0.3f).scale({{0, {0.7f, 0.7f, 1}}, {1, {1, 1, 1}}}))
        .transitionFromAny("out")
        .onTrigger("out")
        .transitionFromAny("in")
        .onTrigger("in")
        .build();
}

void topBar(World& world, Transform& c, RealWalkLogic& walk) {
    walk.timeWalking =
        &ui::outlined(ui::label(world, "timeWalking", c, {300, 110}, {0, 560}, ui::kWhiteColor, 64));
    walk.timeWalking->setText(RealWalkLogic::timeText(0));
    ui::withPicture(ui::box(world, "intervalIcon", c, {80, 80}, {-300, 570}), "Walk/ribbon");
    walk.intervalRibbText =
        &ui::outlined(ui::label(world, "intervalRibbText", c, {110, 100}, {-215, 560}, ui::kWhiteColor, 28));
    walk.intervalRibbText->setText("0\nmin");
    ui::withPicture(ui::box(world, "coinIcon", c, {70, 70}, {215, 565}), "Items/coin2");
    walk.textCoins =
        &ui::outlined(ui::label(world, "textCoins", c, {110, 80}, {295, 565}, ui::kWhiteColor, 40));
}

void zaruOffer(World& world, Transform& c, RealWalkLogic& walk) {
    GameObject& offer = ui::box(world, "zaruAdd", c, {260, 330}, {210, 280});
    offer.addComponent<engine::Animator>(asideWhileWalking());
    ui::withPicture(ui::box(world, "zaruOffer", offer.transform(), {180, 180}, {0, 60}), "zaru");
    engine::Button& watch =
        ui::pictogramButton(world, "zaruWatchAdButton", offer.transform(), {250, 84}, {0, -90},
                            ui::kPurpleColor, homeCaption("Watch an ad"), "btnWatchAd", 22);
    auto& ask = watch.gameObject().addComponent<watcRewardedAddCupGame>();
    watch.onClick().addListener(ask, [&ask] { ask.callToWatchRewardedAdCupGame(); });
    // The listener sits on an object of its own and starts disabled. The watch button's component
    // keeps its address, and the two fields below tie it to this walk.
    GameObject& listenerObject = world.createObject("AdsNetworkListenerCup");
    auto& listener = listenerObject.addComponent<AdsNetworkListenerCup>();
    listener.realWalkGame = true;
    listener.realWalkLogic = &walk;
    listener.setEnabled(false);
    ask.adsListener = &listener;
    walk.zaruAdd = &offer;

    GameObject& gone = notice(world, "zaruHasLeft_NOFF", c, "");
    // walk.zaruToolCollectCoins must already be set and carry autoPickCoins; collector() in
    // WalkReal.cpp does both. The picker gets the notice, its text and the offer, as it was built
    // before any of them.
    auto* picker = walk.zaruToolCollectCoins->getComponent<autoPickCoins>();
    picker->zaruHasLeft_NOFF = &gone;
    picker->zaruHasLeftText = gone.transform().find("noticeTxt")->gameObject().getComponent<engine::Text>();
    picker->zaruAddWatch = &offer;
}

void party(World& world, Transform& c, RealWalkLogic& walk) {
    GameObject& banner = ui::framed(world, "partyBanner", c, {600, 90}, {0, 455}, "windowNotice");
    line(world, "partyBannerTxt", banner.transform(), {}, 26)
        .setText(homeCaption("Walk party! Every coin counts twice"));
    banner.setActive(false);
    walk.partyBanner = &banner;
    walk.partyEndNotice = &notice(world, "partyEndNotice", c, homeCaption("The walk party is over"));
    GameObject& ask = notice(world, "partyCancelConfirm", c, homeCaption("Leave the walk party?"));
    // This question needs two answers, so the OK from notice() is hidden and Yes and Cancel take
    // its row at y = -60.
    ask.transform().find("okBtn")->gameObject().setActive(false);
    // Yes calls goBackToMainActivitiyNow, while the screen's back button calls
    // goBackToMainActivitiy.
    captioned(world, "leavePartyYes", ask.transform(), {-150, -60}, "Yes", "btnYes")
        .onClick()
        .addListener(walk, [&walk] { walk.goBackToMainActivitiyNow(); });
    captioned(world, "leavePartyNo", ask.transform(), {150, -60}, "Cancel", "btnClose")
        .onClick()
        .addListener(ask, [&ask] { ask.setActive(false); });
    walk.partyCancelConfirm = &ask;

    GameObject& doubled = ui::box(world, "doubleCoinsNotice", c, {360, 90}, {0, 380});
    ui::withPicture(ui::box(world, "doubleCoinsIcon", doubled.transform(), {70, 70}, {-140, 0}),
                    "Items/coin2");
    ui::outlined(
        ui::label(world, "doubleCoinsTxt", doubled.transform(), {260, 80}, {40, 0}, ui::kWhiteColor, 34))
        .setText(homeCaption("Double coins!"));
    // The timer belongs to this notice alone. The party banner has no such animator and stays up
    // until something switches it off.
    fadesAway(doubled);
    doubled.setActive(false);
    walk.doubleCoinsNotice = &doubled;
}

// The walk's side of the party: the members walking along, and the notice when one joins.
void partyList(World& world, Transform& c, RealWalkLogic& walk) {
    GameObject& hubObject = ui::box(world, "SocialAspectLogic", c, {720, 1280});
    auto& social = hubObject.addComponent<SocialAspectLogic>();
    social.isMainActivity = false;
    // The hub writes the joined member's name into its second child.
    social.NoticeWindowSocialOK = [](World& w, Transform* parent) -> GameObject& {
        // parent is dereferenced, so this factory must not be called with null. okBtn is created
        // before noticeTxt to make the text the second child; notice() creates them the other way
        // round and would not fit here.
        GameObject& n = ui::framed(w, "NoticeWindowSocialOK", *parent, kNoticeSize, {0, 200}, "windowNotice");
        captioned(w, "okBtn", n.transform(), {0, -60}, "OK", "btnYes").onClick().addListener(n, [&n] {
            n.setActive(false);
        });
        line(w, "noticeTxt", n.transform(), {0, 40});
        n.setActive(false);
        return n;
    };
    GameObject& holder = ui::box(world, "showPartyMembersS", hubObject.transform(), {240, 500}, {-230, 120});
    // Hidden before showPartyMembers is added. The list keeps the hub's address and the hub keeps
    // this holder's, so the two have to live equally long.
    holder.setActive(false);
    auto& list = holder.addComponent<showPartyMembers>();
    list.realWalkLogicS = &walk;
    list.socialAspectLogicS = &social;
    list.parentMember = &ui::box(world, "parentMember", holder.transform(), {240, 500});
    // The hub is captured by reference because rows are made later, and each one hands it to its
    // giftInfoLogic. The name box is 34 by 12 in a row of 36 by 14, which leaves 1 unit at the
    // edges.
    list.partyMemberTemplate = [&social](World& w, Transform* parent) -> GameObject& {
        GameObject& row =
            ui::withPicture(ui::box(w, "partyMemberTemplate", *parent, {36, 14}), "textBacking");
        auto& info = row.addComponent<giftInfoLogic>();
        info.socialAspectLogicS = &social;
        info.playerNameText = &ui::shrinkToFit(
            ui::label(w, "playerNameText", row.transform(), {34, 12}, {}, ui::kInkColor, 6), 3);
        return row;
    };
    social.showPartyMembersS = &holder;
}

void firstWalkHint(World& world, Transform& c, RealWalkLogic& walk) {
    GameObject& hint = ui::framed(world, "firstWalkHint", c, kWindowSize, {0, 60}, "windowNotice");
    walk.firstWalkHintText = &ui::shrinkToFit(
        ui::label(world, "firstWalkHintTxt", hint.transform(), {560, 300}, {0, 50}, ui::kInkColor, 28), 16);
    // This OK does more than the one in notice(): it makes two calls into the walk and hides the
    // window last. Closing the hint by another path would skip both calls.
    captioned(world, "closeHintButton", hint.transform(), {0, -190}, "OK", "btnYes")
        .onClick()
        .addListener(walk, [&walk, &hint] {
            walk.setHaveDoneOnce();
            walk.onTutorialCloseCheckIfDiscipline();
            hint.setActive(false);
        });
    hint.setActive(false);
    walk.firstWalkHint = &hint;
}

void pocketMode(World& world, Transform& c, engine::Button& open) {
    GameObject& cover = ui::withPanel(ui::fill(world, "pocketCover", c), ui::kDarkColor);
    // The cover has to catch touches itself. That keeps taps off the buttons beneath, and the
    // Button added to it below turns a tap anywhere on it into a click for the counter.
    cover.getComponent<engine::Image>()->setRaycastTarget(true);
    cover.addComponent<engine::Animator>(
        AnimatorController::Builder().state("in", AnimationClip("in", 0.3f).alpha({{0, 0}, {1, 1}})).build());
    ui::withPicture(ui::box(world, "pocketPicture", cover.transform(), {220, 220}, {0, 160}), "Walk/pocket");
    ui::label(world, "pocketTxt", cover.transform(), {560, 80}, {0, 0}, ui::kWhiteColor, 34)
        .setText(homeCaption("Pocket mode"));
    auto& pocket = cover.addComponent<pocketModeOnClick>();
    pocket.timesToClick = 5;
    pocket.deleteClickTime = 2;
    // The object to disable is the cover that carries this component, so the component and its
    // button go inactive with it.
    pocket.disablePocketGameObj = &cover;
    cover.addComponent<engine::Button>().onClick().addListener(pocket,
                                                               [&pocket] { pocket.onClickPocketBtn(); });
    cover.setActive(false);
    // Over the cover, so each tap's count shows.
    GameObject& count = ui::box(world, "showClickCount", c, {560, 120}, {0, -200});
    pocket.showClickCountText = &ui::outlined(
        ui::label(world, "clickCountTxt", count.transform(), {560, 120}, {}, ui::kWhiteColor, 30));
    // The count is a sibling of the cover, not a child, so it goes away by its own timer and not
    // when the cover is hidden.
    fadesAway(count);
    count.setActive(false);
    pocket.showClickCount = &count;
    // The opening button lies on the main canvas at order 10 and the cover on the popup canvas at
    // order 30, so an open cover lies over that button too.
    open.onClick().addListener(cover, [&cover] { cover.setActive(true); });
}

void summary(World& world, Transform& c, RealWalkLogic& walk, engine::Button& open) {
    GameObject& panel = ui::framed(world, "infoWalkShow", c, {620, 460}, {0, 40}, "windowNotice");
    // The three lines get no text here, and the opening button only switches the panel on.
    // infoWalkShow holds the walk and the text fields it needs to fill them.
    auto& info = panel.addComponent<infoWalkShow>();
    info.realWalkLogic = &walk;
    info.mainText = &line(world, "mainText", panel.transform(), {0, 120});
    info.todayText = &line(world, "todayText", panel.transform(), {0, 10});
    info.todayTextCallories = &line(world, "todayTextCallories", panel.transform(), {0, -70});
    captioned(world, "closeInfoButton", panel.transform(), {0, -170}, "Close", "btnClose")
        .onClick()
        .addListener(panel, [&panel] { panel.setActive(false); });
    panel.setActive(false);
    open.onClick().addListener(panel, [&panel] { panel.setActive(true); });
}

void videoError(World& world, Transform& c, walkVideoLogic& video) {
    GameObject& popup = notice(world, "videoError_NOFF", c, "");
    // onStartVideoShow goes on a separate object that is left active, since the popup itself is
    // inactive from the start.
    GameObject& shower = world.createObject("videoErrorShow");
    auto& show = shower.addComponent<onStartVideoShow>();
    show.popUpWindow = &popup;
    show.setText = popup.transform().find("noticeTxt")->gameObject().getComponent<engine::Text>();
    video.videoErrorShow = &show;
}
} // namespace

// Expects the walk to have its collector already. It does not switch the walk on; buildWalkReal
// does that after this returns.
void buildWalkScreen(World& world, RealWalkLogic& walk, walkVideoLogic& video) {
    GameObject& canvas = ui::canvas(world, "Main_Canvas", kScreenOrder);
    canvas.getComponent<engine::CanvasScaler>()->setReferenceResolution(kPortrait);
    Transform& c = canvas.transform();
    topBar(world, c, walk);
    zaruOffer(world, c, walk);
    party(world, c, walk);
    partyList(world, c, walk);

    engine::Button& back = captioned(world, "backButton", c, {-240, kButtonsY}, "Back", "btnBack");
    back.onClick().addListener(walk, [&walk] { walk.goBackToMainActivitiy(); });
    engine::Button& pocket =
        captioned(world, "pocketButton", c, {0, kButtonsY}, "Pocket mode", "Walk/btnPocket");
    engine::Button& info = captioned(world, "infoButton", c, {240, kButtonsY}, "Summary", "Walk/btnInfo");

    GameObject& popups = ui::canvas(world, "OverDogCanvasHolder", kPopupOrder);
    popups.getComponent<engine::CanvasScaler>()->setReferenceResolution(kPortrait);
    // Named from RealWalkLogic::xpCanvas and not from a literal, so the holder's name and the
    // walk's constant cannot drift apart.
    ui::popupHolder(world, std::string(RealWalkLogic::xpCanvas), popups.transform(), kXpPopupAt, 85,
                    kXpPopupSize);
    Transform& p = popups.transform();
    // These windows go on the higher canvas, while the notices from zaruOffer() and party() lie on
    // the main one.
    firstWalkHint(world, p, walk);
    summary(world, p, walk, info);
    videoError(world, p, video);
    pocketMode(world, p, pocket);

    // The hooks tie the orientation cover to the walk, and the walk gets the cover's address in
    // return. The cover takes both canvases, so it comes after they are created.
    auto& hooks = canvas.addComponent<iterateInstanceWalked>();
    hooks.realWalkLogic = &walk;
    OrientationChange& turn = ui::orientationCover(world, canvas, popups, false);
    turn.iterateInstanceWalked = &hooks;
    walk.orientationChange = &turn;
}

} // namespace paw::scenes::walk
