/*
 * Builds the needs panel and fills the fields of its statsLogic, which drives the finished pieces
 * at run time. Each row of kBars describes one stat, and bar() turns it into an icon, a slider and
 * an animator whose addresses go back into the logic. From then on a slider change redraws the
 * fill and calls that stat's update method. The emoji, gain popups, particles and clipboard are
 * handed over the same way, and the clipboard is also shared with the talk logic. The information
 * panel is tied in last, to a button on the panel itself.
 */
#include "scenes/home/care/HomeStats.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/statLogic.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/settings/stateSet.hpp"
#include "game/pet/showHaveFun.hpp"
#include "game/rewards/ClipBoardLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <array>
#include <string>

namespace paw::scenes::home {

namespace {
using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// Bottom left, in two columns of three, clear of the button columns and the room arrows.
constexpr Vector2 kPanelSize{270, 130};
// The emoji's rest place and the information panel are offset from this point, so moving the panel
// moves them too: they land at (-600, -190) and (-405, 10).
constexpr Vector2 kPanelAt{-505, -290};
constexpr Color kPanelColor{0.16f, 0.18f, 0.24f, 0.85f};
constexpr Color kInkColor{0.95f, 0.95f, 0.95f, 1};
constexpr Color kShineColor{1, 0.9f, 0.3f, 0.35f};
constexpr Vector2 kBarSize{78, 20};
constexpr Vector2 kIconSize{44, 32};
// Added to both kBarX and kIconX: bars stand at x -45 and 90, icons at -112 and 23.
constexpr float kColumnStep = 135;
constexpr float kBarX = -45;
constexpr float kIconX = -112;
constexpr float kRowTop = 40;
constexpr float kRowStep = 40;
// Used for both the float clip and the delayed removal, so a popup goes just as its fade ends.
constexpr float kPopupLife = 1.2f;

// Must match petStat in the "energy_S" row of kBars, or that bar gets no "noenergy" state.
constexpr int kEnergyStat = 3;

// A short swell of the bar, on "change". The energy bar also swells longer on "noenergy", when the
// pet is too tired to play, and calms on "reset".
std::shared_ptr<const AnimatorController> pulse(bool energy) {
    AnimatorController::Builder b;
    const engine::AnimationCurve<Vector3> swell{{0, Vector3::one()}, {0.5f, {1.08f, 1.25f, 1}}, {1, Vector3::one()}};
    b.state("idle", AnimationClip("idle", 1, true))
        .state("change", AnimationClip("change", 0.3f).scale(swell))
        .transitionFromAny("change")
        .onTrigger("change")
        .transition("change", "idle")
        .atEnd();
    // There is no atEnd here, so "noenergy" lasts until "reset" leads to "idle", or until "change"
    // takes over and ends in "idle" itself.
    if (energy)
        b.state("noenergy", AnimationClip("noenergy", 0.6f, true).scale(swell))
            .transitionFromAny("noenergy")
            .onTrigger("noenergy")
            .transitionFromAny("idle")
            .onTrigger("reset");
    return b.build();
}

// The emoji bounces on "change" and "back" and shrinks on "away".
std::shared_ptr<const AnimatorController> emojiMoves() {
    AnimatorController::Builder b;
    const auto bounce = [](std::string name) {
        return AnimationClip(std::move(name), 0.35f)
            .scale({{0, Vector3::one()}, {0.5f, {1.3f, 1.3f, 1}}, {1, Vector3::one()}});
    };
    // "away" has no way on to "idle", so the emoji stays at 0.6 of its size until "back" or
    // "change" is triggered.
    b.state("idle", AnimationClip("idle", 1, true))
        .state("change", bounce("change"))
        .state("back", bounce("back"))
        .state("away", AnimationClip("away", 0.35f).scale({{0, Vector3::one()}, {1, {0.6f, 0.6f, 1}}}))
        .transitionFromAny("change")
        .onTrigger("change")
        .transitionFromAny("away")
        .onTrigger("away")
        .transitionFromAny("back")
        .onTrigger("back")
        .transition("change", "idle")
        .atEnd()
        .transition("back", "idle")
        .atEnd();
    return b.build();
}

// A gain popup: its text rises and fades.
GameObject& statPopup(World& world, Transform* parent) {
    GameObject& popup = ui::box(world, "textShowStat_NOFF", *parent, {90, 36});
    engine::Text& text =
        ui::outlined(ui::label(world, "Text", popup.transform(), {90, 36}, {}, {1, 1, 0.55f, 1}, 26));
    AnimatorController::Builder b;
    b.state("float", AnimationClip("float", kPopupLife)
                         .position({{0, Vector3{0, 0, 0}}, {1, Vector3{0, 34, 0}}})
                         .alpha({{0, 1}, {0.7f, 1}, {1, 0}}));
    // The animator sits on the text and not on the popup. The clip sets a position from 0 to 34,
    // so on the popup itself it would overwrite the place the popup was given.
    text.gameObject().addComponent<engine::Animator>(b.build());
    return popup;
}

// Each copy removes itself once played.
GameObject& playedPopup(World& world, Transform* parent) {
    GameObject& popup = statPopup(world, parent);
    world.destroy(popup, kPopupLife);
    return popup;
}

// One stat's row. The pointers to members say which fields of statsLogic belong to the stat, so a
// single bar() can serve all six.
struct BarSlot {
    int petStat;
    const char* name;
    // Does not follow petStat: energy is stat 3 with "extra6", while health is stat 5 with
    // "extra3".
    const char* tag;
    engine::Ref<engine::Slider> statsLogic::*bar;
    engine::Ref<engine::Image> statsLogic::*fill;
    engine::Ref<engine::Animator> statsLogic::*pulse;
    void (statsLogic::*onChange)();
};

// Top to bottom as the panel shows them.
const std::array<BarSlot, 6> kBars{{
    {1, "food_S", "extra1", &statsLogic::food_S, &statsLogic::foodFill, &statsLogic::food_A,
     &statsLogic::foodStatUpdate},
    {2, "drinks_S", "extra2", &statsLogic::drinks_S, &statsLogic::drinksFill, &statsLogic::drinks_A,
     &statsLogic::drinkStatUpdate},
    {3, "energy_S", "extra6", &statsLogic::energy_S, &statsLogic::energyFill, &statsLogic::energy_A,
     &statsLogic::energyStatUpdate},
    {4, "fun_S", "extra4", &statsLogic::fun_S, &statsLogic::funFill, &statsLogic::fun_A,
     &statsLogic::funStatUpdate},
    {5, "health_S", "extra3", &statsLogic::health_S, &statsLogic::healthFill, &statsLogic::health_A,
     &statsLogic::healthStatUpdate},
    {6, "hygiene_S", "extra5", &statsLogic::hygiene_S, &statsLogic::hygieneFill, &statsLogic::hygiene_A,
     &statsLogic::hygieneStatUpdate},
}};

// Builds one stat's icon and bar at the offset of its cell, then stores slider, fill and animator
// in the fields the slot points to. The listener keeps references to the logic, the fill and the
// slider, so these must live as long as it can be called.
void bar(World& world, Transform& panel, statsLogic& logic, const BarSlot& slot, Vector2 at) {
    auto* icon = ui::withPanel(
                     ui::box(world, std::string(slot.name) + "Icon", panel, kIconSize, {kIconX + at.x, at.y}),
                     Color::white())
                     .getComponent<engine::Image>();
    icon->setSprite(ReturnInfo::returnStatSpriteImage(slot.petStat));

    GameObject& object = ui::box(world, slot.name, panel, kBarSize, {kBarX + at.x, at.y});
    object.setTag(slot.tag);
    auto& slider = object.addComponent<engine::Slider>();
    slider.setMinValue(0);
    slider.setMaxValue(100);
    slider.setWholeNumbers(true);
    // The bar only shows a value; the player cannot drag it to change the need.
    slider.setInteractable(false);
    auto& fill = ui::barPictures(world, object.transform(), statsLogic::red);
    // The fill follows the bar; the panel reads the bar back into its value.
    slider.onValueChanged().addListener(logic, [&logic, &fill, &slider, onChange = slot.onChange](float) {
        // The slider counts from 0 to 100 and the fill from 0 to 1, so a value of 45 fills 0.45.
        // The fill is set before the stat's update method runs, which therefore finds it current.
        fill.setFillAmount(slider.normalizedValue());
        (logic.*onChange)();
    });
    // Set after the listener is added, so a value the logic writes through this field already
    // reaches the fill.
    logic.*slot.bar = &slider;
    logic.*slot.fill = &fill;
    logic.*slot.pulse = &object.addComponent<engine::Animator>(pulse(slot.petStat == kEnergyStat));
}

// Makes the two places the emoji can stand. The original one belongs to the panel and the rest one
// to the canvas; the face starts as a child of the original and fills its box.
void emoji(World& world, Transform& canvas, Transform& panel, statsLogic& logic) {
    GameObject& original = ui::box(world, "emojiOriginalPosition", panel, {60, 60}, {100, 100});
    // Beside the panel, where the daily list's button sits once every activity is done.
    GameObject& rest =
        ui::box(world, "emojiRestPosition", canvas, {60, 60}, {kPanelAt.x - 95, kPanelAt.y + 100});
    GameObject& face = ui::withPanel(ui::fill(world, "petEmoji", original.transform()), Color::white());
    logic.petEmoji = face.getComponent<engine::Image>();
    logic.petEmojiAnimy = &face.addComponent<engine::Animator>(emojiMoves());
    logic.emojiOriginalPosition = &original;
    logic.emojiRestPosition = &rest;
}

// The information panel hangs on the canvas at y 10 and is 260 high, so its lower edge at -120
// clears the needs panel, whose top is at -225, and the emoji above it.
void infoPanel(World& world, Transform& canvas, engine::Button& panelButton) {
    GameObject& info = ui::withPanel(
        ui::box(world, "statInfo_NOFF", canvas, {470, 260}, {kPanelAt.x + 100, kPanelAt.y + 300}),
        ui::kPaperColor);
    auto& logic = info.addComponent<statLogic>();
    Transform& in = info.transform();
    logic.infoTitle = &ui::label(world, "infoTitle", in, {440, 44}, {0, 95}, ui::kInkColor, 30);
    logic.xpToNextLevel = &ui::label(world, "xpToNextLevel", in, {440, 40}, {0, 45}, ui::kInkColor, 24);
    logic.unlockedSecrets = &ui::label(world, "unlockedSecrets", in, {440, 40}, {0, 5}, ui::kInkColor, 24);
    logic.PetsXpPoints = &ui::label(world, "PetsXpPoints", in, {440, 40}, {0, -35}, ui::kInkColor, 24);
    logic.highScoreText = &ui::label(world, "highScoreText", in, {440, 60}, {0, -90}, ui::kInkColor, 20);
    info.setActive(false);

    // The toggle sits on the needs panel's object, not on the information panel, which starts
    // switched off and so could not take the tap that opens it.
    auto& toggle = panelButton.gameObject().addComponent<stateSet>();
    toggle.objectToDisable = &info;
    panelButton.onClick().addListener(toggle, [&toggle] { toggle.onClickChangeState(""); });
}
} // namespace

// Returns the logic that lives on the panel's object; the caller does not own it. The talk logic
// must already exist, as its clipboard field is written here.
statsLogic& buildHomeStats(World& world, Transform& canvas, DogReactsToTalk& talk) {
    GameObject& panel = ui::pressable(world, "Stats", canvas, kPanelSize, kPanelAt, kPanelColor);
    auto& logic = panel.addComponent<statsLogic>();
    Transform& in = panel.transform();

    // Made before the bars, so it comes ahead of them among the panel's children.
    GameObject& shine = ui::withPanel(ui::fill(world, "shineBackingFullSreward", in), kShineColor);
    shine.setActive(false);
    logic.shineBackingFullSreward = &shine;

    for (size_t i = 0; i < kBars.size(); ++i) {
        // The division must stay in whole numbers before the cast. Health, at index 4, gets column
        // 1 and row 1, which is offset (135, 0) and puts its bar at x 90.
        const auto column = static_cast<float>(i / 3);
        const auto row = static_cast<float>(i % 3);
        bar(world, in, logic, kBars[i], {kColumnStep * column, kRowTop - kRowStep * row});
    }

    GameObject& holder = world.createUIObject("holderPosition", &in);
    logic.holderPosition = &holder;
    // The template waits switched off under the holder, as its first child.
    statPopup(world, &holder.transform()).setActive(false);
    // The logic gets a function that makes a popup. Those popups are destroyed after kPopupLife,
    // while the template above comes straight from statPopup and so has no removal set.
    logic.textShowStat_NOFF = playedPopup;
    emoji(world, canvas, in, logic);

    GameObject& particles = world.createUIObject("particlesShowFun_NOFF", &canvas);
    particles.addComponent<showHaveFun>();
    particles.setActive(false);
    logic.particlesShowFun_NOFF = &particles;
    // One clipboard serves both the needs panel and the talk logic, which is given the same
    // pointer below.
    logic.clipBoardLogicS = &world.createObject("ClipBoard").addComponent<ClipBoardLogic>();
    logic.dogReactsToTalkS = &talk;
    talk.clipboardLogicS = logic.clipBoardLogicS;

    infoPanel(world, canvas, panel.addComponent<engine::Button>());
    return logic;
}

} // namespace paw::scenes::home
