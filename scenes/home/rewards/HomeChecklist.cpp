/*
 * Builds the daily checklist: a board with six need lines and four bonus lines, the strokes that
 * cross them out, the pen, and the day panel and trophy beside it. The objects made here are
 * stored in the clipboard logic, the away logic and the text list, which partly share them. The
 * activities button calls the clipboard logic, which holds the pen's animator; each numbered state
 * of that animator carries the hooks for its line. The clipboard logic must exist beforehand, and
 * the whole canvas is left switched off.
 */
#include "scenes/home/rewards/HomeRewards.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/rewards/drawStrife.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/guide/talkers/zaruDailyLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/rewards/ActivitesAway.hpp"
#include "game/rewards/ClipBoardLogic.hpp"
#include "game/rewards/listenerErrorClockyScript.hpp"
#include "game/rewards/onDailyDonePrizeClick.hpp"
#include "game/rewards/penCheckerBridge.hpp"
#include "game/rewards/setDayShow.hpp"
#include "game/rewards/startCheckingPen.hpp"
#include "game/texts/widgets/home/translateAcitivtesList.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <array>
#include <memory>

namespace paw::scenes::home {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr int kChecklistOrder = 36;
constexpr Color kBoard{0.96f, 0.92f, 0.8f, 1};
constexpr Color kStrike{0.75f, 0.1f, 0.1f, 1};
constexpr Color kTrophy{0.95f, 0.8f, 0.2f, 1};
constexpr Vector2 kLineSize{520, 44};
constexpr Vector2 kStrikeSize{480, 6};
constexpr float kFirstLineY = 235;
constexpr float kLineStep = 44;
constexpr float kBonusFirstY = -85;
constexpr float kPenStroke = 0.35f;
// The board and the day panel beside it fit between the home's two button columns.
constexpr Vector2 kBoardSize{680, 700}, kBoardAt{140, 0};
constexpr Vector2 kDayPanelSize{280, 380}, kBesideBoard{-345, 0};

float lineY(int line) {
    return line <= 6 ? kFirstLineY - kLineStep * static_cast<float>(line - 1)
                     : kBonusFirstY - kLineStep * static_cast<float>(line - 7);
}

// Shown until the trigger, which fades it out and switches it off.
void hiddenOn(GameObject& object, const char* trigger) {
    // The trigger's name is also the name of its state and clip. Once the fade ends the object is
    // inactive, so whoever wants it back has to activate it again.
    engine::AnimatorController::Builder b;
    b.state("shown", engine::AnimationClip("shown", 1, true))
        .state(trigger, engine::AnimationClip(trigger, 0.3f).alpha({{0, 1}, {1, 0}}))
        .deactivateAtEnd()
        .transitionFromAny(trigger)
        .onTrigger(trigger);
    object.addComponent<engine::Animator>(b.build());
}

// One stroke state per line: it strikes its line as it starts and moves on when it ends.
std::shared_ptr<const engine::AnimatorController> penController() {
    engine::AnimatorController::Builder b;
    b.state("Rest", engine::AnimationClip("Rest", 1, true));
    for (int line = 1; line <= ClipBoardLogic::lineCount; ++line) {
        const std::string name = std::to_string(line);
        // The pen travels from x = -240 to 240, exactly the width of the 480-unit strike centred
        // on the same line. Changing one calls for changing the other.
        const float y = lineY(line);
        b.state(name,
                engine::AnimationClip(name, kPenStroke).position({{0, {-240, y, 0}}, {1, {240, y, 0}}}));
        // The hooks are given no state name, so they have to follow directly after the state they
        // belong to. The number tells the strike hook which line it serves.
        attachStateHook<drawStrife>(b)->number = line;
        attachStateHook<startCheckingPen>(b);
    }
    b.state("Out", engine::AnimationClip("Out", 0.3f).alpha({{0, 1}, {1, 0}}));
    // Each numbered trigger works from any state, so one stroke can follow another without passing
    // through Rest. Trigger "3", for example, enters state "3", which goes to Rest when its clip
    // ends.
    for (int line = 1; line <= ClipBoardLogic::lineCount; ++line) {
        const std::string name = std::to_string(line);
        b.transitionFromAny(name).onTrigger(name).transition(name, "Rest").atEnd();
    }
    b.transitionFromAny("Rest").onTrigger("Rest").transitionFromAny("Out").onTrigger("Out");
    return b.build();
}

// Bundles what the helpers below fill in. It holds references only, so it must not outlive the
// objects behind them; buildHomeChecklist keeps it as a local.
struct Board {
    translateAcitivtesList& list;
    ClipBoardLogic& clip;
    ActivitesAway& away;
    Transform& in;
};

engine::Text& line(World& world, Board& board, std::string name, int number) {
    return ui::label(world, std::move(name), board.in, kLineSize, {0, lineY(number)}, ui::kBrownColor, 26);
}

// A strike starts inactive and shows once it is activated; its "Hide" trigger fades it and makes
// it inactive again.
GameObject& strike(World& world, Board& board, std::string name, int number) {
    GameObject& s =
        ui::withPanel(ui::box(world, std::move(name), board.in, kStrikeSize, {0, lineY(number)}), kStrike);
    hiddenOn(s, "Hide");
    s.setActive(false);
    return s;
}

void lines(World& world, Board& board, statsLogic& stats) {
    translateAcitivtesList& l = board.list;
    l.title = &ui::label(world, "Title", board.in, {600, 60}, {0, 300}, ui::kBrownColor, 34);
    hiddenOn(l.title->gameObject(), "Out");
    board.clip.Title = &l.title->gameObject();
    board.away.Title = board.clip.Title;
    // The tables from here to the loop are read with one shared index, in the order food, water,
    // health, hygiene, fun, energy. Index 1 joins waterch, the drinks bar, waterStat and line2.
    // Reordering one table alone would pair a need with another need's bar or strike.
    const std::array<Ref<engine::Text> translateAcitivtesList::*, 6> texts{
        &translateAcitivtesList::foodch,   &translateAcitivtesList::waterch,
        &translateAcitivtesList::healthch, &translateAcitivtesList::hygienech,
        &translateAcitivtesList::funch,    &translateAcitivtesList::energych};
    const std::array<Ref<engine::Slider>, 6> bars{stats.food_S,    stats.drinks_S, stats.health_S,
                                                  stats.hygiene_S, stats.fun_S,    stats.energy_S};
    const std::array<Ref<GameObject> translateAcitivtesList::*, 6> statsOf{
        &translateAcitivtesList::foodStat,   &translateAcitivtesList::waterStat,
        &translateAcitivtesList::healthStat, &translateAcitivtesList::hygieneStat,
        &translateAcitivtesList::funStat,    &translateAcitivtesList::energyStat};
    const std::array<Ref<GameObject> ClipBoardLogic::*, 6> clipLines{
        &ClipBoardLogic::line1, &ClipBoardLogic::line2, &ClipBoardLogic::line3,
        &ClipBoardLogic::line4, &ClipBoardLogic::line5, &ClipBoardLogic::line6};
    const std::array<Ref<GameObject> ActivitesAway::*, 6> awayLines{
        &ActivitesAway::line1, &ActivitesAway::line2, &ActivitesAway::line3,
        &ActivitesAway::line4, &ActivitesAway::line5, &ActivitesAway::line6};
    for (int i = 0; i < 6; ++i) {
        const auto at = static_cast<size_t>(i);
        l.*texts[at] = &line(world, board, "need" + std::to_string(i + 1), i + 1);
        // A bar that is not set leaves the list's stat reference unassigned, while the line and
        // its strike are still made.
        if (bars[at]) l.*statsOf[at] = &bars[at]->gameObject();
        // Made after the text of its line, so as a later sibling it is drawn over it.
        GameObject& s = strike(world, board, "line" + std::to_string(i + 1), i + 1);
        board.clip.*clipLines[at] = &s;
        board.away.*awayLines[at] = &s;
    }

    l.titleBonus =
        &ui::label(world, "TitleBonus", board.in, {600, 50}, {0, kBonusFirstY + 50}, ui::kBrownColor, 30);
    const std::array<Ref<engine::Text> translateAcitivtesList::*, 4> bonusTexts{
        &translateAcitivtesList::bonusChA, &translateAcitivtesList::bonusChB,
        &translateAcitivtesList::bonusChC, &translateAcitivtesList::bonusChD};
    const std::array<Ref<GameObject> ClipBoardLogic::*, 4> bonusLines{
        &ClipBoardLogic::bonusLine1, &ClipBoardLogic::bonusLine2, &ClipBoardLogic::bonusLine3,
        &ClipBoardLogic::bonusLine4};
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<size_t>(i);
        l.*bonusTexts[at] = &line(world, board, "bonus" + std::to_string(i + 1), i + 7);
        board.clip.*bonusLines[at] = &strike(world, board, "bonusLine" + std::to_string(i + 1), i + 7);
    }
    // The cover is centred between the second and third bonus lines, at -85 - 66 = -151, and its
    // 190 units reach from -56 to -246, over all four. It is made after the lines so that it hides
    // them.
    GameObject& cover = ui::withPicture(
        ui::withPanel(ui::box(world, "bonusCover", board.in, {600, 190}, {0, kBonusFirstY - 1.5f * kLineStep}),
                      Color::white()),
        "dailyCover");
    board.clip.bonusCover = &cover;
}

void pen(World& world, Board& board) {
    GameObject& p = ui::withPicture(
        ui::withPanel(ui::box(world, "Pen", board.in, {26, 70}, {260, kFirstLineY}), Color::white()), "dailyPen");
    auto& animator = p.addComponent<engine::Animator>(penController());
    // The bridge sits on the same object as the animator and leads back to the clipboard logic.
    // The pen starts inactive, so it has to be activated before a stroke can be seen.
    p.addComponent<penCheckerBridge>().clipBoardLogicS = &board.clip;
    p.setActive(false);
    board.clip.penAnim = &animator;
    board.away.pen = &p;
}

// The panel hangs on the canvas, not on the board, and just clears it: its right edge is at -345 +
// 140 = -205, the board's left edge at 140 - 340 = -200.
void dayPanel(World& world, Board& board, Transform& canvas, MainButtonsLogic& buttons) {
    GameObject& panel = ui::withPanel(ui::box(world, "DayShow_NOFF", canvas, kDayPanelSize, kBesideBoard), kBoard);
    ui::withFade(panel, 0.3f, true);
    auto& day = panel.addComponent<setDayShow>();
    day.isDayTxt = &ui::label(world, "isDayTxt", panel.transform(), {280, 50}, {0, 150}, ui::kBrownColor, 32);
    day.yourNextPetTxt =
        &ui::label(world, "yourNextPetTxt", panel.transform(), {280, 40}, {0, 95}, ui::kBrownColor, 22);
    day.imagePet =
        ui::withPanel(ui::box(world, "imagePet", panel.transform(), {150, 150}, {0, -10}), Color::white())
            .getComponent<engine::Image>();
    day.petName = &ui::label(world, "petName", panel.transform(), {280, 40}, {0, -110}, ui::kBrownColor, 24);
    GameObject& mark = ui::withPanel(ui::box(world, "checkMarkFab", panel.transform(), {60, 60}, {110, 150}),
                                     ui::kGreenColor);
    ui::withText(ui::fill(world, "tick", mark.transform()), homeCaption("OK"), 22);
    day.checkMarkFab = &mark;
    day.tutorialLogicS = buttons.tutorialLogicS;
    panel.setActive(false);
    board.clip.dailyShow = &panel;
    board.away.DayShow_NOFF = &panel;
}

// Takes the same place as the day panel and, being made later, is drawn over it when both are
// shown.
void trophy(World& world, Board& board, Transform& canvas) {
    GameObject& prize =
        ui::withPanel(ui::box(world, "trophy_getXpOnClick_NOFF", canvas, {220, 220}, kBesideBoard), kTrophy);
    ui::withText(ui::fill(world, "trophyText", prize.transform()), homeCaption("XP"), 48);
    ui::withFade(prize, 0.4f, true);
    prize.setActive(false);
    board.clip.dailyPrizeGet = &prize;
    board.away.trophy_getXpOnClick_NOFF = &prize;
}

void owlListener(World& world, Transform& canvas) {
    GameObject& owl = world.createUIObject("zaruDailyLogic", &canvas);
    auto& daily = owl.addComponent<zaruDailyLogic>();
    // The listener lives on a child object, and the two components point at each other, so either
    // can reach its partner.
    auto& listener = world.createUIObject("enableScriptListener", &owl.transform())
                         .addComponent<listenerErrorClockyScript>();
    listener.zaruDailyLogicS = &daily;
    daily.enableScriptListener = &listener;
    // The owl's button enables it while it asks for the day.
    listener.setEnabled(false);
}

} // namespace

void buildHomeChecklist(World& world, Transform& canvas, MainButtonsLogic& buttons, statsLogic& stats) {
    GameObject& root = ui::canvas(world, "ToDoListCanvas_NOFF", kChecklistOrder, &canvas);
    auto& list = root.addComponent<translateAcitivtesList>();
    GameObject& boardObject =
        ui::withPicture(ui::box(world, "ClipBoardPanel", root.transform(), kBoardSize, kBoardAt), "windowDaily");
    boardObject.getComponent<engine::Image>()->setRaycastTarget(true);
    ClipBoardLogic& clip = *stats.clipBoardLogicS;
    // The away logic joins the clipboard logic on that one's own object, which is not created
    // under the checklist canvas. Both are given the canvas as CanvasEnable, and both are tied to
    // each other before the helpers run.
    auto& away = clip.gameObject().addComponent<ActivitesAway>();
    list.activitesAwayS = &away;
    Board board{list, clip, away, boardObject.transform()};
    clip.activitesAwayS = &away;
    clip.CanvasEnable = &root;
    away.CanvasEnable = &root;
    away.translateAcitivtesListS = &list;

    lines(world, board, stats);
    pen(world, board);
    dayPanel(world, board, root.transform(), buttons);
    trophy(world, board, root.transform());

    // Made after the title, whose 600-unit label reaches under the button, so the button is the
    // one in front.
    engine::Button& close = ui::iconButton(world, "Close_BtnClip", board.in, {80, 64}, {-290, 300}, "btnX");
    Ref<translateAcitivtesList> listRef = &list;
    close.onClick().addListener(list, [listRef] {
        if (listRef) listRef->onCloseActivityPass();
    });
    clip.closeBtn = &close;

    GameObject& hand = world.createUIObject("HandTutorialOld", &root.transform());
    hand.setActive(false);
    away.HandTutorialOld = &hand;
    owlListener(world, root.transform());
    root.setActive(false);

    // The home's activities button opens the checklist.
    if (auto* open = buttons.activitesBtn ? buttons.activitesBtn->getComponent<engine::Button>() : nullptr) {
        // Without an activities button no opener is linked, and the rest of the checklist is built
        // all the same.
        Ref<ClipBoardLogic> clipRef = &clip;
        open->onClick().addListener(clip, [clipRef] {
            if (clipRef) clipRef->clipBoardIn();
        });
        clip.Activitesbutton = open;
        away.Activitesbutton = open;
    }

    // The level system has to be on the home canvas by now; if it is not found, progressBarS is
    // not assigned here.
    if (Transform* level = canvas.find(sceneObjects::LevelSystem))
        clip.progressBarS = level->gameObject().getComponent<ProgressBar>();
    if (buttons.switchHousesLogicS) {
        buttons.switchHousesLogicS->ToDoListCanvas_NOFF = &root;
        buttons.switchHousesLogicS->Close_BtnClip = &close;
    }
    if (buttons.cancelGames) buttons.cancelGames->ToDoListCanvas_NOFF = &root;
}

} // namespace paw::scenes::home
