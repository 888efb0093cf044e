/*
 * Builds the achievement popups, the list of achievements and the claim window, and stores their
 * parts in AchievementsLogic. The one public function makes a canvas under the logic's object and
 * passes it to a helper per window. The windows are created once and hidden, so showing one is a
 * matter of filling its texts and activating it. List rows and fireworks are handed over as
 * factories instead, to be made when needed.
 */
#include "scenes/first/AchievementsWindows.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "engine/objects/World.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/rewards/claimButton.hpp"
#include "game/texts/widgets/home/translateButtonLogic.hpp"

namespace paw::scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// The canvas order; it has to stay above the screens that these windows are meant to cover.
constexpr int kWindowsOrder = 40;
constexpr Color kPopup{0.85f, 0.95f, 0.85f, 1};
constexpr Vector2 kRowSize{620, 44};
constexpr float kPopupShown = 3;
constexpr float kFireworksSeconds = 1.5f;

// Swells in, stays a while and goes away by itself.
engine::Animator& withPopupLife(GameObject& popup, float shown) {
    engine::AnimatorController::Builder b;
    b.state("in",
            engine::AnimationClip("in", 0.3f).scale({{0, {0.6f, 0.6f, 1}}, {1, engine::Vector3::one()}}))
        .state("idle", shown)
        .state("out", engine::AnimationClip("out", 0.4f).alpha({{0, 1}, {1, 0}}))
        .deactivateAtEnd()
        .transition("in", "idle")
        .atEnd()
        .transition("idle", "out")
        .atEnd();
    return popup.addComponent<engine::Animator>(b.build());
}

// Ties a button to a method without relying on the target's lifetime: the reference is tested at
// the click, so a press after the target is gone does nothing.
template <class C> void onClick(engine::Button& button, C& target, void (C::*op)()) {
    engine::Ref<C> ref = &target;
    button.onClick().addListener(target, [ref, op] {
        if (ref) (ref.get()->*op)();
    });
}

// Shows a title, a text and the coins won, one below the other. The texts start empty, and the
// logic has to fill them before it activates the holder.
void levelPopup(World& world, Transform& canvas, AchievementsLogic& logic) {
    GameObject& popup =
        ui::withPanel(ui::box(world, "showAchievementHolder", canvas, {640, 200}, {0, 380}), kPopup);
    logic.achievementsTextTitle = &ui::label(world, "achievementsTextTitle", popup.transform(), {600, 50},
                                             {0, 60}, ui::kBrownColor, 30);
    logic.achievementsText =
        &ui::label(world, "achievementsText", popup.transform(), {600, 50}, {0, 0}, ui::kBrownColor, 24);
    logic.achievementsCoinsGotText = &ui::label(world, "achievementsCoinsGotText", popup.transform(),
                                                {600, 50}, {0, -60}, ui::kBrownColor, 24);
    withPopupLife(popup, kPopupShown);
    popup.setActive(false);
    logic.showAchievementHolder = &popup;
}

// Makes one list row on demand. The size is set here because the layout group of the list stacks
// its rows by it, and the text is left for the caller to fill.
GameObject& achievementRow(World& world, Transform* parent) {
    GameObject& row = ui::withPanel(world.createUIObject("achievementFab", parent), ui::kRowColor);
    row.rectTransform()->setSizeDelta(kRowSize);
    ui::label(world, "rowText", row.transform(), kRowSize, {0, 0}, ui::kBrownColor, 22);
    return row;
}

void achievementsWindow(World& world, Transform& canvas, AchievementsLogic& logic) {
    GameObject& window =
        ui::withPanel(ui::box(world, "AchievementsListShow", canvas, {700, 900}, {0, 0}), ui::kCreamColor);
    // Lets the window catch presses on its surface, so they do not reach what lies behind.
    window.getComponent<engine::Image>()->setRaycastTarget(true);
    logic.achievementsUnlockedTxtTitle = &ui::label(world, "achievementsUnlockedTxtTitle", window.transform(),
                                                    {640, 90}, {0, 385}, ui::kBrownColor, 28);
    GameObject& list = ui::box(world, "parentAchivFab", window.transform(), {640, 680}, {0, -10});
    auto& layout = list.addComponent<engine::VerticalLayoutGroup>();
    // With rows 44 high and 4 apart, fourteen rows take 668 of the list's 680.
    layout.setSpacing(4);
    logic.parentAchivFab = &list;
    // Captures nothing and uses the world it is called with, so it holds no reference to this
    // function's arguments.
    logic.achievementFab = [](World& w, Transform* parent) -> GameObject& {
        return achievementRow(w, parent);
    };
    engine::Button& close = ui::button(world, "closeAchievements", window.transform(), {200, 60}, {0, -400},
                                       ui::kGreenColor, "OK");
    // The listener keeps a checked reference, not the local one, which ends with this function.
    engine::Ref<GameObject> shown = &window;
    close.onClick().addListener(logic, [shown] {
        if (shown) shown->setActive(false);
    });
    window.setActive(false);
    logic.AchievementsListShow = &window;
}

void donePopup(World& world, Transform& canvas, AchievementsLogic& logic) {
    GameObject& popup =
        ui::withPanel(ui::box(world, "DailyDoneChange_NOFF", canvas, {260, 260}, {420, 270}), kPopup);
    // The image component is what the logic keeps, so that it can change the picture for each
    // task.
    logic.imageDaily =
        ui::withPanel(ui::box(world, "imageDaily", popup.transform(), {140, 140}, {0, 30}), Color::white())
            .getComponent<engine::Image>();
    logic.completedTxt =
        &ui::label(world, "completedTxt", popup.transform(), {240, 50}, {0, -85}, ui::kBrownColor, 26);
    // Half the stay of the level popup: 1.5, or 2.2 with its way in and out.
    withPopupLife(popup, kPopupShown / 2);
    popup.setActive(false);
    logic.DailyDoneChange_NOFF = &popup;
}

// Builds the window in which a reward is claimed. Besides the texts, the logic gets the button and
// two hidden extras, a note and a mark for a finished task, which it can show separately.
void claimWindow(World& world, Transform& canvas, AchievementsLogic& logic) {
    GameObject& window =
        ui::withPanel(ui::box(world, "rewardBonusWindow_NOFF", canvas, {640, 560}, {0, 0}), ui::kCreamColor);
    window.getComponent<engine::Image>()->setRaycastTarget(true);
    ui::withFade(window, 0.4f, true);
    Transform& in = window.transform();
    logic.mainBonusTxt = &ui::label(world, "mainBonusTxt", in, {600, 110}, {0, 200}, ui::kBrownColor, 26);
    logic.rewardImg = ui::withPanel(ui::box(world, "rewardImg", in, {150, 150}, {0, 50}), Color::white())
                          .getComponent<engine::Image>();
    logic.coinAmountTxt = &ui::label(world, "coinAmountTxt", in, {300, 50}, {0, -60}, ui::kBrownColor, 32);
    engine::Button& claim = ui::button(world, "claimBtn", in, {240, 70}, {0, -160}, ui::kGreenColor, "Claim");
    ui::withFade(claim.gameObject(), 0.3f, false);
    // Set at the first frame, when the hub holds the player's language, by the logic's own object:
    // the window may stay hidden.
    auto& caption = logic.gameObject().addComponent<translateButtonLogic>();
    // Depends on ui::button naming its caption "Label"; the result of the search is used
    // unchecked, so a renamed child would break this line.
    caption.buttonText = claim.transform().find("Label")->gameObject().getComponent<engine::Text>();
    caption.claim_text = true;
    claim.gameObject().addComponent<claimButton>();
    // The claim itself is the logic's work; the window is not closed here.
    onClick(claim, logic, &AchievementsLogic::OnclickClaimWindowDailyBonusOrFullStats);
    logic.claimBtn = &claim;
    GameObject& note = ui::box(world, "text_NOFF", in, {600, 60}, {0, -235});
    logic.textSet = ui::withText(note, "", 30).getComponent<engine::Text>();
    // Hidden on its own, so opening the window does not bring up an empty note.
    note.setActive(false);
    logic.text_NOFF = &note;
    GameObject& done =
        ui::withPanel(ui::box(world, "dailyCompleted_NOFF", in, {120, 120}, {220, 50}), ui::kGreenColor);
    done.setActive(false);
    logic.dailyCompleted_NOFF = &done;
    window.setActive(false);
    logic.rewardBonusWindow_NOFF = &window;
}

// A single burst: with a rate of 0 the 40 particles come from burstCount alone, and without
// looping they are not repeated. At speed 4 and a lifetime of 1 they fly about 4 units.
GameObject& fireworks(World& world, Transform* parent) {
    GameObject& root = world.createObject("fireworks", parent);
    engine::ParticleSystem::Settings burst;
    burst.looping = false;
    burst.duration = kFireworksSeconds;
    burst.startLifetime = 1;
    burst.startSpeed = 4;
    burst.rateOverTime = 0;
    burst.burstCount = 40;
    root.addComponent<engine::ParticleSystem>(burst);
    return root;
}

} // namespace

// Call once per logic, when it already belongs to a world. A second call would build another
// canvas and point the logic at the new parts, leaving the first set behind.
void buildAchievementsWindows(AchievementsLogic& logic) {
    World& world = logic.world();
    GameObject& canvas = ui::canvas(world, "AchievementsCanvas", kWindowsOrder, &logic.transform());
    Transform& in = canvas.transform();
    levelPopup(world, in, logic);
    achievementsWindow(world, in, logic);
    donePopup(world, in, logic);
    claimWindow(world, in, logic);
    // An invisible marker at the centre of the canvas, there for its position alone.
    logic.centerPosition = &ui::box(world, "centerPosition", in, {10, 10}, {0, 0});
    // Stores the function without calling it, so no fireworks exist until the logic asks for them.
    logic.fireworksTemplate = fireworks;
}

} // namespace paw::scenes
