/*
 * Builds what appears when the pet gains XP, a level or a day: cards, banner, stats card, badges
 * and the tappable heart. Some pieces are made once and start hidden, with their references stored
 * in the ProgressBar or the hub; others are handed over as functions that make a fresh object on
 * each call. Animator triggers drive the showing and hiding, and several closing clips deactivate
 * their object at the end, so it has to be activated again before its next show.
 */
#include "scenes/home/rewards/HomeLevelCards.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/care/progress/dayShowIntro.hpp"
#include "game/care/progress/petStatsRpgIndicator.hpp"
#include "game/care/progress/petStatsRpgShow.hpp"
#include "game/care/progress/loveYouClickLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/goToMemoriesOnNewLevel.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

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

constexpr Vector2 kCardSize{420, 330};
// The sequence and the diploma place the card from the screen's left edge.
constexpr Vector2 kLeftMiddle{0, 0.5f};
constexpr Vector2 kTopLeft{0, 1};
constexpr Color kHeartColor{0.9f, 0.3f, 0.4f, 1};
// Clip keys are fractions of this length: the day card fades in over the first 0.325 s, stays
// opaque until 6.175 s and is gone at 6.5 s.
constexpr float kDayCardSeconds = 6.5f;
constexpr float kBannerFade = 0.3f;
// Beside the pet, where the pet's replies show it.
constexpr Vector2 kHeartAt{170, 60};

// "newlvl" swells the card, "out" fades it and hides it.
std::shared_ptr<const AnimatorController> cardMoves() {
    // Both triggers work from any state, so a card can be closed in the middle of its swell. The
    // swell returns to idle by itself, whose clip holds alpha at 1, while "out" leaves the card
    // inactive.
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

// The day card comes in, stays while its sounds play and leaves by itself.
std::shared_ptr<const AnimatorController> dayCardShows() {
    // Built on the first call and shared by every day card after that, since dayCard may run many
    // times.
    static const auto controller = [] {
        AnimatorController::Builder b;
        b.state("idle", AnimationClip("idle", 1, true).alpha({{0, 1}}));
        // Three triggers lead to states with the same timing; each state is named after its
        // trigger, so code that fires one must use exactly these names.
        for (const char* shown : {"day", "doneA", "doneB"}) {
            b.state(shown,
                    AnimationClip(shown, kDayCardSeconds).alpha({{0, 0}, {0.05f, 1}, {0.95f, 1}, {1, 0}}))
                .deactivateAtEnd();
            b.transitionFromAny(shown).onTrigger(shown);
        }
        return b.build();
    }();
    return controller;
}

// Used both directly and as a factory, so it takes a pointer, which must not be null. The card
// comes back inactive, and the caller has to place it and switch it on.
GameObject& dayCard(World& world, Transform* parent) {
    GameObject& card = ui::withPicture(
        ui::withPanel(ui::box(world, "DayShowIntro_NOFF", *parent, {300, 150}), ui::kPaperColor), "cardDay");
    // Both anchors are the same point, so the size stays fixed and the anchored position counts
    // from the parent's top left corner.
    card.rectTransform()->setAnchors(kTopLeft, kTopLeft);
    auto& day = card.addComponent<dayShowIntro>();
    day.animy = &card.addComponent<engine::Animator>(dayCardShows());
    day.dayTxt = &ui::label(world, "dayTxt", card.transform(), {200, 50}, {40, 35}, ui::kInkColor, 34);
    day.dayNameTxt =
        &ui::label(world, "dayNameTxt", card.transform(), {280, 60}, {0, -35}, ui::kInkColor, 22);
    // An open day's heart is pale; the day done fills it.
    day.DayImg = ui::withPicture(ui::box(world, "DayImg", card.transform(), {60, 60}, {-100, 35}), "heartDoodleEmpty")
                     .getComponent<engine::Image>();
    card.setActive(false);
    return card;
}

// A tap plays "click", which ends by hiding the heart.
std::shared_ptr<const AnimatorController> heartBeats() {
    static const auto controller = [] {
        AnimatorController::Builder b;
        b.state("idle", AnimationClip("idle", 0.8f, true)
                            .scale({{0, Vector3::one()}, {0.5f, {1.12f, 1.12f, 1}}, {1, Vector3::one()}}))
            .state("click", AnimationClip("click", 0.4f)
                                .scale({{0, Vector3::one()}, {1, {1.8f, 1.8f, 1}}})
                                .alpha({{0, 1}, {1, 0}}))
            .deactivateAtEnd()
            .transitionFromAny("click")
            .onTrigger("click");
        return b.build();
    }();
    return controller;
}

// The heart is one object reused for each tap: "click" ends by deactivating it, so it must be
// activated again to be offered again. The XP goes through the bar given here.
void xpHeart(World& world, Transform& canvas, ProgressBar& bar) {
    engine::Button& heart =
        ui::button(world, "HeartXp_NOFF", canvas, {110, 100}, kHeartAt, kHeartColor, homeCaption("+XP"), 26);
    ui::withPicture(heart.gameObject(), "xp");
    auto& logic = heart.gameObject().addComponent<loveYouClickLogic>();
    logic.giveXpScript = &bar;
    logic.heartAnimator = &heart.gameObject().addComponent<engine::Animator>(heartBeats());
    // The lambda holds a plain reference to the component, which lives on the button's own object;
    // keep the two together, or a press could reach a component that is gone.
    heart.onClick().addListener(logic, [&logic] { logic.onCLickHeart(); });
    heart.gameObject().setActive(false);
}

// A factory like dayCard: parent must not be null and the card comes back inactive. The picture
// child takes its name from ProgressBar, so renaming it means changing that constant, not a string
// here.
GameObject& featureCard(World& world, Transform* parent) {
    GameObject& card = ui::withPicture(
        ui::withPanel(ui::box(world, "newFeatureShow", *parent, {260, 220}, {0, 40}), ui::kPaperColor), "cardFeature");
    ui::withPanel(ui::box(world, std::string(ProgressBar::featurePicture), card.transform(), {120, 120}, {0, 20}),
                  Color::white());
    ui::label(world, "featureText", card.transform(), {240, 40}, {0, -80}, ui::kInkColor, 22)
        .setText(homeCaption("New!"));
    card.setActive(false);
    return card;
}

// Two levels with separate switches: the holder is what the bar keeps and turns on, the panel
// inside is what the fade works on. After "Out" the panel is hidden but the holder is still
// active.
void banner(World& world, Transform& canvas, ProgressBar& bar) {
    GameObject& holder = ui::box(world, "SomethingNew", canvas, {560, 150}, {0, 200});
    GameObject& panel = ui::withPicture(
        ui::withPanel(ui::fill(world, "SomethingNewPanel", holder.transform()), ui::kGoldColor), "bannerLevel");
    // "Out" hides the banner's panel.
    ui::withFade(panel, kBannerFade, true, {"In", "Out"});
    bar.DayCompletedTxt =
        &ui::label(world, "DayCompletedTxt", panel.transform(), {540, 50}, {0, 40}, ui::kInkColor, 30);
    bar.LevelCompletedText =
        &ui::label(world, "LevelCompletedText", panel.transform(), {540, 50}, {0, -10}, ui::kInkColor, 34);
    ui::label(world, "somethingNewText", panel.transform(), {540, 40}, {0, -52}, ui::kInkColor, 24)
        .setText(homeCaption("Something new!"));
    holder.addComponent<goToMemoriesOnNewLevel>();
    holder.setActive(false);
    bar.SomethingNew = &holder;
}

// Makes one caption and value pair and returns only the value, as the caption never changes. The
// boxes meet at x 10: the caption spans -190 to 10 and the value 10 to 110.
engine::Ref<engine::Text> statRow(World& world, Transform& card, std::string name, std::string caption,
                                  float y) {
    ui::label(world, name + "Label", card, {200, 34}, {-90, y}, ui::kInkColor, 22)
        .setText(std::move(caption));
    // The name is moved only here, after the caption's name has been made from it.
    return &ui::label(world, std::move(name), card, {100, 34}, {60, y}, ui::kInkColor, 22);
}

// Rows step down by 35, from 95 to -115. The card itself starts inactive under a holder that stays
// on, so showing it takes only the card's own switch.
petStatsRpgShow& statsCard(World& world, Transform& canvas) {
    GameObject& holder = ui::fill(world, "petStatsRpgHolder", canvas);
    GameObject& card =
        ui::pressable(world, "petStatsRpg_NOFF", holder.transform(), kCardSize, {}, ui::kPaperColor);
    card.rectTransform()->setAnchors(kLeftMiddle, kLeftMiddle);
    auto& show = card.addComponent<petStatsRpgShow>();
    Transform& in = card.transform();
    ui::label(world, "title", in, {400, 40}, {0, 140}, ui::kInkColor, 28)
        .setText(homeCaption("Character stats"));
    show.petImg = ui::withPanel(ui::box(world, "petImg", in, {90, 90}, {150, 80}), Color::white())
                      .getComponent<engine::Image>();
    show.txtValueHappy = statRow(world, in, "txtValueHappy", homeCaption("Happiness"), 95);
    show.txtValueHealth = statRow(world, in, "txtValueHealth", homeCaption("Health"), 60);
    show.txtValueWeight = statRow(world, in, "txtValueWeight", homeCaption("Weight"), 25);
    show.txtValueDiscipline = statRow(world, in, "txtValueDiscipline", homeCaption("Discipline"), -10);
    show.txtValueLoyalty = statRow(world, in, "txtValueLoyalty", homeCaption("Loyalty"), -45);
    show.petsXp = statRow(world, in, "petsXp", homeCaption("XP"), -80);
    // The last row is not a statRow because its left text is kept too and can be set later.
    show.worldRankingTxt =
        &ui::label(world, "worldRankingTxt", in, {200, 34}, {-90, -115}, ui::kInkColor, 22);
    show.rankingNumberTxt =
        &ui::label(world, "rankingNumberTxt", in, {100, 34}, {60, -115}, ui::kInkColor, 22);
    show.animy = &card.addComponent<engine::Animator>(cardMoves());
    // Centred at 185, 140 on a card reaching 210, 165, the 60 unit button hangs 5 units over the
    // top right corner.
    engine::Button& close = ui::iconButton(world, "closeBtn", in, {60, 60}, {185, 140}, "btnX");
    close.onClick().addListener(show, [&show] { show.onCloseRpgStats(); });
    show.closeBtn = &close.gameObject();
    card.setActive(false);
    return show;
}

// Makes one short-lived badge and, unlike the card factories, returns it active. The text is a
// child of the icon, so its x of 110 lands at -80 + 110 = 30 on the badge.
GameObject& statBadge(World& world, Transform* parent) {
    GameObject& badge = ui::box(world, "StatRpgFab", *parent, {240, 70});
    GameObject& icon =
        ui::withPanel(ui::box(world, "icon", badge.transform(), {60, 60}, {-80, 0}), Color::white());
    ui::label(world, "text", icon.transform(), {120, 50}, {110, 0}, ui::kGoldColor, 30);
    // The removal is scheduled at creation, so a badge lasts 2.5 s and callers must not hold on to
    // it longer.
    world.destroy(badge, 2.5f);
    return badge;
}
} // namespace

void placeHomeCards(World& world, Transform& homeCanvas, ProgressBar& bar) {
    // The day's card shows where a level-up's does.
    dayCard(world, &homeCanvas).rectTransform()->setAnchoredPosition(ProgressBar::dayCardAt);
    xpHeart(world, homeCanvas, bar);
}

// Fills the bar's and the hub's references to the level-up pieces, so it has to run before either
// shows one.
void buildLevelCards(World& world, GameObject& coinsCanvas, ProgressBar& bar, MainButtonsLogic& buttons) {
    Transform& canvas = coinsCanvas.transform();
    bar.CanvasCoins = &coinsCanvas;
    // These two are functions, not objects: nothing is built until the bar calls them.
    bar.DayShowIntro_NOFF = dayCard;
    bar.newFeatureShow = featureCard;
    banner(world, canvas, bar);
    petStatsRpgShow& card = statsCard(world, canvas);
    bar.petStatsRpg_NOFF = &card;
    buttons.petStatsRpgShowS = &card;

    GameObject& badges = ui::box(world, "canvasRpgStatsGlobal_NOFF", canvas, {800, 80}, {-300, 250});
    badges.setActive(false);
    // The indicator gets an object of its own beside the badge row, so it stays active while the
    // row is hidden.
    auto& indicator =
        world.createUIObject("petStatsRpgIndicator", &canvas).addComponent<petStatsRpgIndicator>();
    indicator.StatRpgFab = statBadge;
    indicator.canvasRpgStatsGlobal_NOFF = &badges;
}

} // namespace paw::scenes::home
