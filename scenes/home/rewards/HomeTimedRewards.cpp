/*
 * Builds the hub's timed offers under one shared canvas: the seven-day streak, the sale, the prize
 * wheels and the schedule. The streak and the sale follow one pattern: a logic component goes onto
 * the hub's button, a hidden window is built, and the window's parts, the hub, the dog's talk and
 * the reward window are stored in the logic's fields. Presses on the hub's button, on claim and on
 * close then run the logic's methods. The hub's buttons, random events and stopper have to exist
 * beforehand, because a missing one is skipped without an error.
 */
#include "scenes/home/rewards/HomeTimedRewards.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/hub/HomeButtons.hpp"
#include "scenes/home/care/HomeSchedule.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/timed/retentionRewardDays.hpp"
#include "game/rewards/timed/salesRewardDays.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <array>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr int kWindowsOrder = 37;
constexpr Vector2 kWindowSize{720, 540};
constexpr Vector2 kTileSize{84, 84};
// Leaves 94 - 84 = 10 units between neighbouring tiles. The outer tiles reach 3 * 94 + 42 = 324
// from the centre, within the window's half width of 360; a larger step or tile has to stay within
// it too.
constexpr float kTileStep = 94;
// The label is 24 high, so at 56 its lower edge lies at 44, two units above the tile's top edge at
// 42. The toy's name uses the same distance downwards.
constexpr Vector2 kDayLabelAt{0, 56};
constexpr float kFadeSeconds = 0.3f;
constexpr float kCardScale = 1.6f;
constexpr Color kDayColor{0.98f, 0.85f, 0.55f, 1};
constexpr Color kTextColor = ui::kBrownColor;
// The sales button's pointer points down from inside its top edge: the daily reward's button sits
// right above it.
constexpr Vector2 kPointerSize{36, 36};
constexpr Vector2 kPointerAt{0, 22};

// The reward window is the first child of "Random Events".
EventInfoLogic* rewardWindow(MainButtonsLogic& buttons) {
    // Null is an ordinary result: without the random events, or while they have no child, the
    // streak and the sale are still built and receive a null reward window. A different first
    // child under the events would make this search the wrong object.
    RandomEventsLogic* events = buttons.randomEventsS.get();
    if (!events || events->transform().childCount() == 0) return nullptr;
    return events->transform().getChild(0)->gameObject().getComponent<EventInfoLogic>();
}

// A window that fades in when shown and goes away after "out"; "hype" is its attention pulse.
GameObject& window(World& world, Transform& parent, std::string name, engine::Animator*& pulse) {
    GameObject& w = ui::framed(world, std::move(name), parent, kWindowSize, {}, "windowTimed");
    ui::withFade(w, kFadeSeconds, true);
    // The pulse gets an object and an animator of its own, because the animator on the window
    // itself belongs to the fade. The strip is 10 high and centred at 270 - 5 = 265, so it lies
    // flush with the window's top edge.
    GameObject& title =
        ui::box(world, "hype", w.transform(), {kWindowSize.x, 10}, {0, kWindowSize.y / 2 - 5});
    pulse = &title.addComponent<engine::Animator>(flashes({"hype"}));
    w.setActive(false);
    return w;
}

// Hooks a press to a method given as a member pointer, so one template serves both logics. The
// button must already carry an engine::Button, which is used without a check. The listener tests
// its reference first, so a press after the logic is gone does nothing.
template <class Logic> void wireButton(GameObject& button, Logic& logic, void (Logic::*press)()) {
    engine::Ref<Logic> ref = &logic;
    button.getComponent<engine::Button>()->onClick().addListener(logic, [ref, press] {
        if (ref) (ref.get()->*press)();
    });
}

GameObject& claimButton(World& world, Transform& parent, std::string name, Vector2 at,
                        engine::Text*& caption) {
    // The caption starts empty and is handed out through the reference parameter, so the logic can
    // write it to match the claim's state. It is found as the button's first child, which has to
    // stay the text.
    engine::Button& b = ui::button(world, std::move(name), parent, {260, 70}, at, ui::kBlueColor, "", 24);
    // The button turns blue or red with the claim's state: an outlined caption reads on both.
    caption = &ui::outlined(*b.gameObject().transform().getChild(0)->gameObject().getComponent<engine::Text>());
    return b.gameObject();
}

void streak(World& world, Transform& windows, MainButtonsLogic& buttons, DogReactsToTalk& talk,
            EventInfoLogic* rewards) {
    // The logic sits on this button and not on the window, so hiding the window does not switch
    // the logic off with it. Without the button no streak window is built.
    GameObject* home = buttons.dailyRewardBtn.get();
    if (!home) return;
    auto& logic = home->addComponent<retentionRewardDays>();
    // The days left of the streak, on a badge at the button's corner.
    GameObject& badge = ui::withPicture(ui::box(world, "daysLeftBadge", home->transform(), {34, 34}, {46, 24}), "dayBadge");
    logic.activeDayBtnTxt = &ui::label(world, "activeDayBtnTxt", badge.transform(), {34, 34}, {}, Color::white(), 20);
    logic.animatorBtn = &home->addComponent<engine::Animator>(flashes({"claim", "normal"}));
    engine::Animator* pulse = nullptr;
    GameObject& w = window(world, windows, "SevenDaysRewardWindow_NOFF", pulse);
    logic.makeChoiceAnimy = pulse;
    logic.animy = w.getComponent<engine::Animator>();
    logic.retentionWindow_NOFF = &w;
    ui::label(world, "title", w.transform(), {600, 44}, {0, 210}, kTextColor, 32)
        .setText(homeCaption("7 days in a row"));
    std::array<engine::Ref<GameObject>*, 7> days{&logic.day1, &logic.day2, &logic.day3, &logic.day4,
                                                 &logic.day5, &logic.day6, &logic.day7};
    for (size_t i = 0; i < days.size(); ++i) {
        const bool last = i + 1 == days.size();
        // The fourth day lands in the middle: i = 0 gives 94 * -3 = -282, i = 3 gives 0 and i = 6
        // gives 282. The cast comes before the subtraction because size_t has no negative values,
        // and 0 - 3 would wrap to a huge number.
        const float x = kTileStep * (static_cast<float>(i) - 3);
        GameObject& tile = ui::withPicture(
            ui::withPanel(ui::box(world, "day" + std::to_string(i + 1), w.transform(), kTileSize, {x, 120}),
                          kDayColor),
            last ? "dayToy" : "dayG");
        // The day's name above its tile, clear of the tile's mark.
        ui::label(world, "dayLabel", tile.transform(), {kTileSize.x + 8, 24}, kDayLabelAt, kTextColor, 16);
        if (last) {
            // The seventh tile shows the toy it gives, named below it.
            ui::label(world, "toy", tile.transform(), {kTileSize.x + 8, 24}, {0, -kDayLabelAt.y}, kTextColor, 16)
                .setText(homeCaption("Toy!"));
            ui::label(world, "dayLabel7", tile.transform(), {kTileSize.x + 8, 24}, kDayLabelAt, kTextColor, 16);
        }
        *days[i] = &tile;
    }
    logic.timeLeftTxt = &ui::label(world, "timeLeftTxt", w.transform(), {400, 60}, {0, 10}, kTextColor, 40);
    engine::Text* caption = nullptr;
    logic.claimBtn = &claimButton(world, w.transform(), "claimBtn", {0, -100}, caption);
    logic.claimBtnText = caption;
    wireButton(*logic.claimBtn, logic, &retentionRewardDays::onClaimBtnClick);
    GameObject& close = ui::pictogramButton(world, "closeSevenDays", w.transform(), {200, 60}, {0, -210},
                                            ui::kBlueColor, homeCaption("Close"), "btnCloseWide")
                            .gameObject();
    wireButton(close, logic, &retentionRewardDays::onCloseRewardsWindow);
    wireButton(*home, logic, &retentionRewardDays::onOpenRewardsWindow);
    logic.mainButtonsLogicS = &buttons;
    logic.dogreactsToTalkS = &talk;
    logic.eventInfoLogicS = rewards;
    // The stopper has to be on the hub by now to learn of this window; nothing here fills the
    // field later.
    if (buttons.cancelGames) buttons.cancelGames->SevenDaysRewardWindow_NOFF = &w;
}

void sales(World& world, Transform& windows, MainButtonsLogic& buttons, DogReactsToTalk& talk,
           const ApparelCardWiring& cards, EventInfoLogic* rewards) {
    GameObject* home = buttons.salesRewardBtn.get();
    if (!home) return;
    auto& logic = home->addComponent<salesRewardDays>();
    logic.animatorBtn = &home->addComponent<engine::Animator>(flashes({"claim", "normal"}));
    GameObject& pointer = ui::withPicture(ui::box(world, "pointDown", home->transform(), kPointerSize, kPointerAt), "pointDown");
    logic.makeChoiceAnimyBtn = &pointer.addComponent<engine::Animator>(flashes({"pointDown"}));
    engine::Animator* pulse = nullptr;
    GameObject& w = window(world, windows, "salesRewardWindow_NOFF", pulse);
    logic.makeChoiceAnimy = pulse;
    logic.animy = w.getComponent<engine::Animator>();
    logic.retentionWindow_NOFF = &w;
    Transform& in = w.transform();
    for (int item = 1; item <= salesRewardDays::items; ++item) {
        engine::Prefab card = cards.card(item);
        // Items 1 to 5 are hats, 6 to 10 glasses, 11 to 15 pets and the rest hats again, the same
        // split as slotOf() in the shop; the two have to change together. The later hats continue
        // the array behind the first five: item 5 goes to hat[4] and item 16 to hat[16 - 11] =
        // hat[5]. Prefabs are stored, so no card is built in this loop.
        if (item <= 5)
            logic.hat[static_cast<size_t>(item - 1)] = card;
        else if (item <= 10)
            logic.glasses[static_cast<size_t>(item - 6)] = card;
        else if (item <= 15)
            logic.pet[static_cast<size_t>(item - 11)] = card;
        else
            logic.hat[static_cast<size_t>(item - 11)] = card;
    }
    logic.Ribbon =
        &ui::withText(ui::withPanel(ui::box(world, "Ribbon", in, {240, 50}, {0, 215}), ui::kBlueColor),
                      homeCaption("SALE!"), 30);
    logic.percentOffTxt =
        &ui::label(world, "percentOffTxt", in, {160, 50}, {230, 215}, Color{0.8f, 0.1f, 0.1f, 1}, 34);
    // An empty holder for the card on sale. At a scale of 1.6 a card of 80 by 56 covers 128 by
    // about 90 units.
    GameObject& onSale = ui::box(world, "itemOnSaleParent", in, {120, 90}, {0, 140});
    // The shop's card, shown larger than in the shop.
    onSale.transform().setLocalScale({kCardScale, kCardScale, 1});
    logic.itemOnSaleParent = &onSale;
    logic.backingprice =
        &ui::withPanel(ui::box(world, "backingprice", in, {620, 110}, {0, 30}), ui::kPaperColor);
    logic.SalePriceTxt = &ui::label(world, "SalePriceTxt", in, {220, 40}, {-170, 55}, kTextColor, 24);
    logic.priceCoinsTxt = &ui::label(world, "priceCoinsTxt", in, {160, 40}, {-170, 10}, kTextColor, 30);
    logic.imgCoin =
        &ui::withPicture(ui::box(world, "imgCoin", in, {32, 32}, {-70, 10}), "Items/coin2");
    logic.SalePriceOldTxt = &ui::label(world, "SalePriceOldTxt", in, {220, 40}, {170, 55}, kTextColor, 24);
    logic.priceCoinsOldTxt = &ui::label(world, "priceCoinsOldTxt", in, {160, 40}, {170, 10}, kTextColor, 30);
    logic.imgCoin2 =
        &ui::withPicture(ui::box(world, "imgCoin2", in, {32, 32}, {270, 10}), "Items/coin2");
    // Centred on the old price and added after it, so the thin bar runs across the digits.
    logic.crossPriceOld =
        &ui::withPanel(ui::box(world, "crossPriceOld", in, {140, 4}, {170, 10}), Color{0.8f, 0.1f, 0.1f, 1});
    logic.CheckMark = &ui::box(world, "CheckMark", in, {10, 10}, {300, 230});
    logic.backingTime =
        &ui::withPanel(ui::box(world, "backingTime", in, {620, 100}, {0, -75}), ui::kPaperColor);
    logic.saleEndsTxt = &ui::label(world, "saleEndsTxt", in, {600, 30}, {0, -40}, kTextColor, 22);
    logic.timeLeftTxt = &ui::label(world, "timeLeftTxt", in, {600, 60}, {0, -90}, kTextColor, 22);
    logic.saleInfoTxt = &ui::label(world, "saleInfoTxt", in, {600, 30}, {0, -140}, kTextColor, 20);
    GameObject& comeBack = ui::box(world, "comeBackInTime_NOFF", in, {620, 200}, {0, 40});
    logic.comeBackInTimeTxt =
        &ui::label(world, "comeBackInTimeTxt", comeBack.transform(), {620, 200}, {0, 0}, kTextColor, 28);
    // The waiting message sits in one holder, so text and area are shown or hidden together; it
    // starts hidden.
    comeBack.setActive(false);
    logic.comeBackInTime_NOFF = &comeBack;
    engine::Text* caption = nullptr;
    logic.claimBtn = &claimButton(world, in, "buyBtn", {-120, -200}, caption);
    logic.claimBtnText = caption;
    wireButton(*logic.claimBtn, logic, &salesRewardDays::onClaimBtnClick);
    GameObject& close =
        ui::pictogramButton(world, "closeSales", in, {200, 60}, {180, -200}, ui::kBlueColor, homeCaption("Close"),
                            "btnCloseWide")
            .gameObject();
    wireButton(close, logic, &salesRewardDays::onCloseRewardsWindow);
    wireButton(*home, logic, &salesRewardDays::onOpenRewardsWindow);
    logic.mainButtonsLogicS = &buttons;
    logic.dogreactsToTalkS = &talk;
    logic.eventInfoLogicS = rewards;
    if (buttons.cancelGames) buttons.cancelGames->salesRewardWindow_NOFF = &w;
}
} // namespace

void buildHomeTimedRewards(World& world, Transform& canvas, MainButtonsLogic& buttons, DogReactsToTalk& talk,
                           coinAnimateGetCoinsLogic& coins, const std::optional<ApparelCardWiring>& cards) {
    // The windows share one canvas nested in the home's canvas. The reward window is looked up
    // once, so the streak, the sale and the schedule receive the same one, or the same null. The
    // sale also needs the shop's wiring: without it the sale button gets neither logic nor window,
    // while the other offers are built as usual.
    GameObject& windows = ui::canvas(world, "TimedRewards", kWindowsOrder, &canvas);
    EventInfoLogic* rewards = rewardWindow(buttons);
    streak(world, windows.transform(), buttons, talk, rewards);
    if (cards) sales(world, windows.transform(), buttons, talk, *cards, rewards);
    buildHomePrizeWheels(world, windows.transform(), buttons, talk, coins);
    buildHomeSchedule(world, windows.transform(), buttons, rewards);
}

} // namespace paw::scenes::home
