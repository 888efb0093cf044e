/*
 * Builds the cards that tell the player about progress: a banner for a finished day or level, the
 * pet's stats card and the badges for changed stats. The banner and the stats card are made at
 * once and hidden. Day cards, feature cards and badges are passed on as functions, so ProgressBar
 * and the indicator can make them when needed. Small animators fade the banner and stats card out
 * and switch them off.
 */
#include "scenes/home/HomeLevelCards.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/AnimationClip.hpp"
#include "engine/Animator.hpp"
#include "engine/AnimatorControllerBuilder.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "game/care/ProgressBar.hpp"
#include "game/care/dayShowIntro.hpp"
#include "game/care/petStatsRpgIndicator.hpp"
#include "game/care/petStatsRpgShow.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

#include <array>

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

constexpr Color kCardColor{0.95f, 0.93f, 0.85f, 1};
constexpr Color kCardInk{0.15f, 0.15f, 0.2f, 1};
constexpr Color kBannerColor{0.98f, 0.8f, 0.25f, 1};
constexpr Color kCloseColor{0.85f, 0.3f, 0.3f, 1};
constexpr Vector2 kCardSize{420, 330};
// The sequence and the diploma place the card from the screen's left edge.
constexpr Vector2 kLeftMiddle{0, 0.5f};
constexpr Vector2 kTopLeft{0, 1};

// "newlvl" swells the card, "out" fades it and hides it.
std::shared_ptr<const AnimatorController> cardMoves() {
    // Each call refines the state or transition named just before it, so the order of the chain
    // matters: deactivateAtEnd belongs to "out", and the triggers to the transitions above them.
    // Key times are fractions of the clip, so in "newlvl", 0.5 long, the 1.08 peak comes at 0.25.
    // That state returns to idle at its end, while "out" has no way back of its own.
    AnimatorController::Builder b;
    b.state("idle", AnimationClip("idle", 1, true).alpha({{0, 1}}))
        .state("newlvl", AnimationClip("newlvl", 0.5f)
                             .scale({{0, Vector3::one()}, {0.5f, {1.08f, 1.08f, 1}}, {1, Vector3::one()}}))
        .state("out", AnimationClip("out", 0.3f).alpha({{0, 1}, {1, 0}}))
        .deactivateAtEnd()
        .transitionFromAny("newlvl")
        .onTrigger("newlvl")
        .transition("newlvl", "idle")
        .atEnd()
        .transitionFromAny("out")
        .onTrigger("out");
    return b.build();
}

// "Out" hides the banner's panel.
std::shared_ptr<const AnimatorController> bannerMoves() {
    AnimatorController::Builder b;
    b.state("idle", AnimationClip("idle", 1, true).alpha({{0, 1}}))
        .state("Out", AnimationClip("Out", 0.3f).alpha({{0, 1}, {1, 0}}))
        .deactivateAtEnd()
        .transitionFromAny("Out")
        .onTrigger("Out");
    return b.build();
}

// Called through the bar's DayShowIntro_NOFF. The parent is dereferenced, so it must not be null,
// and the card comes back switched off for the caller to place and show.
GameObject& dayCard(World& world, Transform* parent) {
    GameObject& card = ui::withPanel(ui::box(world, "DayShowIntro_NOFF", *parent, {300, 150}), kCardColor);
    card.rectTransform()->setAnchors(kTopLeft, kTopLeft);
    card.addComponent<dayShowIntro>();
    ui::label(world, "dayCardText", card.transform(), {280, 60}, {}, kCardInk, 26).setText("Day card");
    card.setActive(false);
    return card;
}

// Same contract as the day card: a parent is required and the new card is returned hidden.
GameObject& featureCard(World& world, Transform* parent) {
    GameObject& card =
        ui::withPanel(ui::box(world, "newFeatureShow", *parent, {260, 220}, {0, 40}), kCardColor);
    ui::withPanel(ui::box(world, "featureImg", card.transform(), {120, 120}, {0, 20}), Color::white());
    ui::label(world, "featureText", card.transform(), {240, 40}, {0, -80}, kCardInk, 22).setText("New!");
    card.setActive(false);
    return card;
}

void banner(World& world, Transform& canvas, ProgressBar& bar) {
    GameObject& holder = ui::box(world, "SomethingNew", canvas, {560, 150}, {0, 200});
    GameObject& panel = ui::withPanel(ui::fill(world, "SomethingNewPanel", holder.transform()), kBannerColor);
    // On the panel, not on the holder around it: the "Out" clip switches the panel off and leaves
    // SomethingNew as it was.
    panel.addComponent<engine::Animator>(bannerMoves());
    bar.DayCompletedTxt =
        &ui::label(world, "DayCompletedTxt", panel.transform(), {540, 50}, {0, 40}, kCardInk, 30);
    bar.LevelCompletedText =
        &ui::label(world, "LevelCompletedText", panel.transform(), {540, 50}, {0, -10}, kCardInk, 34);
    ui::label(world, "somethingNewText", panel.transform(), {540, 40}, {0, -52}, kCardInk, 24)
        .setText("Something new!");
    // Hides the holder with everything in it; the bar gets the holder and the two texts it has to
    // fill.
    holder.setActive(false);
    bar.SomethingNew = &holder;
}

engine::Ref<engine::Text> statRow(World& world, Transform& card, std::string name, std::string caption,
                                  float y) {
    // The label's name is put together before the next line moves name away, so the two lines
    // cannot change places. The label spans x -190 to 10 and the value 10 to 110: they meet
    // without overlapping.
    ui::label(world, name + "Label", card, {200, 34}, {-90, y}, kCardInk, 22).setText(std::move(caption));
    return &ui::label(world, std::move(name), card, {100, 34}, {60, y}, kCardInk, 22);
}

petStatsRpgShow& statsCard(World& world, Transform& canvas) {
    GameObject& holder = ui::fill(world, "petStatsRpgHolder", canvas);
    // The card can be pressed itself, so a touch on it does not fall through to what lies behind.
    GameObject& card =
        ui::pressable(world, "petStatsRpg_NOFF", holder.transform(), kCardSize, {}, kCardColor);
    card.rectTransform()->setAnchors(kLeftMiddle, kLeftMiddle);
    auto& show = card.addComponent<petStatsRpgShow>();
    Transform& in = card.transform();
    ui::label(world, "title", in, {400, 40}, {0, 140}, kCardInk, 28).setText("Character stats");
    show.petImg = ui::withPanel(ui::box(world, "petImg", in, {90, 90}, {150, 80}), Color::white())
                      .getComponent<engine::Image>();
    // The rows go down in steps of 35, from 95 to -80, and the ranking line follows at -115. A new
    // row needs that step and must stay above the card's lower edge at -165.
    show.txtValueHappy = statRow(world, in, "txtValueHappy", "Happiness", 95);
    show.txtValueHealth = statRow(world, in, "txtValueHealth", "Health", 60);
    show.txtValueWeight = statRow(world, in, "txtValueWeight", "Weight", 25);
    show.txtValueDiscipline = statRow(world, in, "txtValueDiscipline", "Discipline", -10);
    show.txtValueLoyalty = statRow(world, in, "txtValueLoyalty", "Loyalty", -45);
    show.petsXp = statRow(world, in, "petsXp", "XP", -80);
    show.worldRankingTxt = &ui::label(world, "worldRankingTxt", in, {200, 34}, {-90, -115}, kCardInk, 22);
    show.rankingNumberTxt = &ui::label(world, "rankingNumberTxt", in, {100, 34}, {60, -115}, kCardInk, 22);
    show.animy = &card.addComponent<engine::Animator>(cardMoves());
    // Overhangs the card's corner by 5: 185 + 30 = 215 against a half width of 210, and 140 + 30 =
    // 170 against 165.
    GameObject& close =
        ui::withText(ui::pressable(world, "closeBtn", in, {60, 60}, {185, 140}, kCloseColor), "X");
    close.addComponent<engine::Button>().onClick().addListener(show, [&show] { show.onCloseRpgStats(); });
    show.closeBtn = &close;
    card.setActive(false);
    return show;
}

// Makes one short-lived badge. The text is a child of the icon, so its offset counts from there:
// -80 + 110 puts it at x 30 in the badge.
GameObject& statBadge(World& world, Transform* parent) {
    GameObject& badge = ui::box(world, "StatRpgFab", *parent, {240, 70});
    GameObject& icon =
        ui::withPanel(ui::box(world, "icon", badge.transform(), {60, 60}, {-80, 0}), Color::white());
    ui::label(world, "text", icon.transform(), {120, 50}, {110, 0}, kBannerColor, 30);
    // The removal is booked as the badge is made, 2.5 later, so the caller need not clean up and
    // must not keep the reference beyond that.
    world.destroy(badge, 2.5f);
    return badge;
}
} // namespace

// Fills fields of the bar and the buttons, which must both outlive nothing but this call; the
// canvas becomes the parent of what is built here.
void buildLevelCards(World& world, GameObject& coinsCanvas, ProgressBar& bar, MainButtonsLogic& buttons) {
    Transform& canvas = coinsCanvas.transform();
    bar.CanvasCoins = &coinsCanvas;
    bar.DayShowIntro_NOFF = dayCard;
    bar.newFeatureShow = featureCard;
    banner(world, canvas, bar);
    petStatsRpgShow& card = statsCard(world, canvas);
    // The bar and the main buttons share this one card, so a change made through either shows in
    // both.
    bar.petStatsRpg_NOFF = &card;
    buttons.petStatsRpgShowS = &card;

    GameObject& badges = ui::box(world, "canvasRpgStatsGlobal_NOFF", canvas, {800, 80}, {-300, 250});
    badges.setActive(false);
    // Placed beside the badges' holder, not inside it, so it stays switched on while the holder is
    // off.
    auto& indicator =
        world.createUIObject("petStatsRpgIndicator", &canvas).addComponent<petStatsRpgIndicator>();
    indicator.StatRpgFab = statBadge;
    indicator.canvasRpgStatsGlobal_NOFF = &badges;
}

} // namespace paw::scenes::home
