/*
 * Builds the home's two prize wheels: one opened by a hub button, and one whose labels show coin
 * amounts. Both get the same board, labels and pointer from wheelParts, which fills the
 * PrizeWheelParts that each wheel's logic passes in, and both send spin presses to their logic's
 * onClickButton. The logic components turn the board and decide the prize; this code only lays out
 * and connects. Both wheels start hidden: the first by its window, the second by a holder around
 * its window.
 */
#include "scenes/home/rewards/HomeTimedRewards.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/hub/HomeButtons.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/wheels/StartPrizeGame.hpp"
#include "game/rewards/wheels/closePrize.hpp"
#include "game/rewards/wheels/startPrizeRewardAdsGame.hpp"
#include "game/rewards/wheels/startprizeRewardSpinBuyMore.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <cmath>
#include <numbers>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Degrees a second of the home wheel.
constexpr float kSpinSpeed = 720;
// Half the side of the square board; the pointer's height is worked out from it too.
constexpr float kWheelRadius = 200;
// Keeps the 90 by 40 labels on the disc: at 60 degrees the farthest corner is about 189 from the
// centre, within the radius of 200.
constexpr float kLabelRadius = 140;
constexpr float kOutSeconds = 0.5f;
constexpr Vector2 kSpinWheelBtnAt{-560, -152};
// The coin wheel's amounts, as they are written on its labels.
constexpr int kCoinT1 = 5, kCoinT5 = 50, kCoinT8 = 10, kCoinT10 = 15, kCoinT15 = 20, kCoinT35 = 30;

// Shown until "Out" fades it away.
engine::Animator& outAnimator(GameObject& window) {
    return ui::withFade(window, kOutSeconds, true, {"In", "Out"});
}

// A label on the board at the sector the board's snap angle brings under the pointer.
engine::Text& sectorLabel(World& world, Transform& board, const char* name, float snapDegrees) {
    // The angle runs clockwise from the top, hence sine for x and cosine for y. For 60 degrees the
    // label lands at about (121, 70), and a counterclockwise turn of the board by 60 brings it to
    // the top; for 180 it lands at (0, -140).
    const float a = snapDegrees * std::numbers::pi_v<float> / 180.0f;
    return ui::label(world, name, board, {90, 40}, {kLabelRadius * std::sin(a), kLabelRadius * std::cos(a)},
                     ui::kBrownColor, 30);
}

// The board with its six labels, the pointer above it and the sign in its middle.
void wheelParts(World& world, Transform& window, PrizeWheelParts& parts) {
    GameObject& board = ui::withPicture(
        ui::withPanel(ui::box(world, "rotateBoard", window, {2 * kWheelRadius, 2 * kWheelRadius}, {0, 20}),
                      Color::white()),
        "prizeWheel");
    parts.rotateBoard = &board.transform();
    // Six sectors, 60 degrees apart. Each angle has to equal the snap angle of the same sector, or
    // the pointer would end on another label.
    parts.t10 = &sectorLabel(world, board.transform(), "t10", 0);
    parts.t8 = &sectorLabel(world, board.transform(), "t8", 60);
    parts.t35 = &sectorLabel(world, board.transform(), "t35", 120);
    parts.t5 = &sectorLabel(world, board.transform(), "t5", 180);
    parts.t1 = &sectorLabel(world, board.transform(), "t1", 240);
    parts.t15 = &sectorLabel(world, board.transform(), "t15", 300);
    // A child of the window and not of the board, so it stays still while the board turns. Its
    // height is the board's centre 20, plus the radius 200, plus 20, which gives 240; being 50
    // high, it overlaps the rim by 5.
    GameObject& pointer =
        ui::withText(ui::box(world, "spinnerStop", window, {50, 50}, {0, 20 + kWheelRadius + 20}), "v", 40);
    parts.spinnerStop = &pointer.addComponent<engine::Animator>(flashes({"start", "stop"}));
    // Hangs on the board, so it turns with it.
    parts.signQuibbo =
        &ui::withText(ui::box(world, "signQuibbo", board.transform(), {120, 40}), "Quibbo", 24);
}

// A template because the two wheels have different logic types that share only the method's name.
// The reference is tested at each press, so a press does nothing once it is empty.
template <class Wheel> void pressCalls(engine::Button& button, Wheel& wheel) {
    engine::Ref<Wheel> ref = &wheel;
    button.onClick().addListener(wheel, [ref] {
        if (ref) ref->onClickButton();
    });
}

void adWheel(World& world, Transform& parent, MainButtonsLogic& buttons, DogReactsToTalk& talk,
             coinAnimateGetCoinsLogic& coins) {
    GameObject& window = ui::withPanel(ui::box(world, "SpinnerReward", parent, {560, 620}), ui::kCreamColor);
    // Makes the panel itself catch touches, so they don't pass through to what lies behind it.
    window.getComponent<engine::Image>()->setRaycastTarget(true);
    auto& wheel = window.addComponent<startPrizeRewardAdsGame>();
    window.addComponent<startprizeRewardSpinBuyMore>();
    wheel.SpinnerReward = &outAnimator(window);
    wheelParts(world, window.transform(), wheel);
    // Must follow wheelParts, which sets rotateBoard.
    wheel.rotatorIt = wheel.rotateBoard;
    wheel.isMain = true;
    wheel.dogTalks = &talk;
    wheel.spinSpeed = kSpinSpeed;
    wheel.CoinsRuvo = &coins.gameObject();
    engine::Button& spin =
        ui::button(world, "spinBtn", window.transform(), {220, 70}, {0, -260}, ui::kBlueColor, "", 28);
    // The button is made with an empty caption, and the logic writes it through this pointer. This
    // relies on ui::button making the text the button's first child.
    wheel.startStopButtonTxt =
        spin.gameObject().transform().getChild(0)->gameObject().getComponent<engine::Text>();
    pressCalls(spin, wheel);
    window.setActive(false);

    // Opens the wheel; its button spins only what a watched ad or the daily spin allows.
    GameObject& opener = hubButton(world, "spinWheelBtn", "Prize wheel", parent, {120, 46}, kSpinWheelBtnAt,
                                   ui::kBlueColor, buttons, nullptr);
    ui::withPictogramBeside(opener, "btnPrizeWheel");
    // The opener hangs on the parent and not on the window, so it can be pressed while the window
    // is hidden.
    engine::Ref<startPrizeRewardAdsGame> ref = &wheel;
    opener.getComponent<engine::Button>()->onClick().addListener(wheel, [ref] {
        if (ref) ref->startWheelPrizeGame();
    });
}

// Uses two levels: the window carries the fade animator, and the holder around it is what gets
// switched on and off.
void coinWheel(World& world, Transform& parent, coinAnimateGetCoinsLogic& coins) {
    GameObject& holder = ui::box(world, "PrizeGameParent", parent, {600, 660});
    GameObject& window =
        ui::withPanel(ui::box(world, "PrizeGame", holder.transform(), {560, 620}), ui::kCreamColor);
    window.getComponent<engine::Image>()->setRaycastTarget(true);
    auto& wheel = window.addComponent<StartPrizeGame>();
    wheel.SpinnerReward = &outAnimator(window);
    wheelParts(world, window.transform(), wheel);
    // The numbers in the label names are not the amounts: t5 shows 50 and t8 shows 10. The loop
    // must run after wheelParts, which creates the labels.
    for (auto [label, amount] : {std::pair{wheel.t1.get(), kCoinT1}, std::pair{wheel.t5.get(), kCoinT5},
                                 std::pair{wheel.t8.get(), kCoinT8}, std::pair{wheel.t10.get(), kCoinT10},
                                 std::pair{wheel.t15.get(), kCoinT15}, std::pair{wheel.t35.get(), kCoinT35}})
        label->setText(std::to_string(amount));
    wheel.CoinsRuvo = &coins.gameObject();
    GameObject& panel = ui::withText(ui::box(world, "panelReward", window.transform(), {300, 60}, {0, -200}),
                                     homeCaption("Yay!"), 30);
    panel.setActive(false);
    wheel.panelReward = &panel;
    // The closer gets both levels: the window's animator for the fade, and the holder as
    // MainParent.
    auto& closer = window.addComponent<closePrize>();
    closer.PrizeGame = wheel.SpinnerReward;
    closer.MainParent = &holder;
    wheel.closePrizez = &closer;
    engine::Button& spin = ui::button(world, "coinSpinBtn", window.transform(), {220, 70}, {-120, -270},
                                      ui::kBlueColor, homeCaption("Spin :)"), 28);
    pressCalls(spin, wheel);
    engine::Button& close = ui::button(world, "closePrizeBtn", window.transform(), {200, 70}, {130, -270},
                                       ui::kGreenColor, homeCaption("Close"), 28);
    engine::Ref<closePrize> ref = &closer;
    close.onClick().addListener(closer, [ref] {
        if (ref) ref->StopPrizeGameCallOnClick();
    });
    // Only the holder is switched off. The window inside stays active in itself, so activating the
    // holder is enough to show it.
    holder.setActive(false);
}
} // namespace

// The two builds don't depend on each other; they share only the parent and the coin counter.
void buildHomePrizeWheels(World& world, Transform& canvas, MainButtonsLogic& buttons, DogReactsToTalk& talk,
                          coinAnimateGetCoinsLogic& coins) {
    adWheel(world, canvas, buttons, talk, coins);
    coinWheel(world, canvas, coins);
}

} // namespace paw::scenes::home
