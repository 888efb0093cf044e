/*
 * Builds the match game's level map: a winding path of level buttons with node boxes and milestone
 * prizes beside it, the windows over it, Zaru, the intro and the ad offer for coins.
 * buildMatchGame creates the board first, then calls the helpers, which place things by levelPoint
 * in world units and convert with onMap to canvas pixels. The map, its screen controls and its
 * windows hang under LevelMap, which stays inactive until the last step, when the components on it
 * have their fields. Windows are shared where possible: one box serves the nodes and one window
 * both milestones.
 */
#include "scenes/match/MatchGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/listeners/AdsNetworkListenerMatchy.hpp"
#include "game/ads/offers/watchAddForCoins.hpp"
#include "game/core/behaviours/input/closeChoice.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/guide/talkers/ZaruTalksMatchy.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/InitScript.hpp"
#include "game/minigames/MatchyListener.hpp"
#include "game/minigames/boxChoiceMatchy.hpp"
#include "game/minigames/factsLogic.hpp"
#include "game/minigames/match/EndMoreComing.hpp"
#include "game/minigames/match/MatchBoardView.hpp"
#include "game/minigames/match/MatchDailyGift.hpp"
#include "game/minigames/match/MatchLevelButton.hpp"
#include "game/minigames/match/MatchMapCamera.hpp"
#include "game/minigames/match/introMatchGame.hpp"
#include "game/minigames/match/kit/MatchLevels.hpp"
#include "game/minigames/match/matchyLevelsClicky.hpp"
#include "game/minigames/match/onBackToLevelSelect.hpp"
#include "game/minigames/match/prizeBoneMatchyLogic.hpp"
#include "game/minigames/match/prizeMainGiveLogic.hpp"
#include "game/minigames/match/restoreMatchLevels.hpp"
#include "game/minigames/match/startTutorialMatch.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/first/EffectsPrefabs.hpp"
#include "scenes/home/MainActivity.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace paw::scenes::match {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// Half the height of the camera's view in world units; the upper drag limit is worked out from it.
constexpr float kCameraSize = 4;
// The map is drawn in pixels of a world-space canvas, a hundred to a world unit.
constexpr float kPixelsPerUnit = 100;
// The first level's height and the rise from one level to the next, in world units.
constexpr float kFirstLevelY = -3.3f, kLevelStep = 0.85f;
// Together they keep a level between 1.2 and 2 units from the middle, so things placed at
// kNodeSide, 3.4 units out, stay clear of the path.
constexpr float kPathSide = 1.6f, kPathSway = 0.4f;
constexpr float kMapWidth = 16;
constexpr int kLevelsPerNode = 10;
constexpr Vector2 kLevelSize{70, 70};
constexpr Vector2 kNodeSize{90, 90};
constexpr float kNodeSide = 3.4f;
constexpr Vector3 kZaruAt{0, 0, 0};
constexpr Vector2 kZaruSize{1.4f, 1.4f};
constexpr Vector2 kBubbleSize{340, 140};
// Zaru takes the map's order plus 1 and the pointing hand plus 2, so both draw over the map and
// still under the screen controls.
constexpr int kMapOrder = 0, kSceneOrder = 10, kMapWindowsOrder = 15;
// Large enough to count as a window that holds the map back.
constexpr Vector2 kWindowSize{760, 420};
// The XP panel on the reward window's title band, clear of its message.
constexpr Vector2 kXpPanelAt{0, 165};

// A level's point on the map in world units: up the screen, swaying from side to side.
Vector2 levelPoint(int level) {
    // Levels count from 1; odd ones go left and even ones right. Level 1 lands at about (-1.79,
    // -3.3) and level 2 at about (1.94, -2.45). There is no upper check, so a level beyond the
    // last one still gets a point.
    const float side = level % 2 == 0 ? 1.f : -1.f;
    return {side * (kPathSide + kPathSway * std::sin(static_cast<float>(level) * 0.5f)),
            kFirstLevelY + static_cast<float>(level - 1) * kLevelStep};
}

// Serves for sizes as well as positions: 1.2 units become 120 pixels, and the canvas scale of
// 1/100 turns them back into 1.2 units.
Vector2 onMap(Vector2 world) {
    return world * kPixelsPerUnit;
}

std::string levelName(int level) {
    // Pads to two digits: 7 gives "Level07", 10 gives "Level10" and 120 gives "Level120".
    return fmt::format("Level{:02}", level);
}

// A window over the map: level taps wait while it is open, and its close button puts it away.
GameObject& mapWindow(World& world, std::string name, Transform& canvas, engine::Text*& message) {
    // The message spans from 40 below the middle to 160 above it, clear of the close button, whose
    // top edge is 82 below.
    GameObject& w = ui::framed(world, std::move(name), canvas, kWindowSize, {}, "windowNotice");
    message = &ui::shrinkToFit(
        ui::label(world, "message", w.transform(), {kWindowSize.x - 80, 200}, {0, 60}, ui::kInkColor, 30),
        16);
    w.addComponent<matchyLevelsClicky>();
    // The name "close" matters: nodeBox and the reward window's set-up find this button by it to
    // add listeners of their own, and they use the result without a check.
    engine::Button& close =
        matchButton(world, "close", w.transform(), {0, -130}, "Close", "btnClose", ui::kBlueColor);
    close.onClick().addListener(w, [&w] { w.setActive(false); });
    w.setActive(false);
    return w;
}

// Zaru's body: flying up the map, dancing at each stop, idle back at the start.
std::shared_ptr<const engine::AnimatorController> zaruMoves() {
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true).state("flymatch", 1, true).state("dance2", 1, true).state("dance4", 1, true);
    // Each trigger has its state's name and works from any state, so the moves can follow one
    // another in any order.
    for (const char* s : {"idle", "flymatch", "dance2", "dance4"})
        b.transitionFromAny(s).onTrigger(s);
    return b.build();
}

// A world-space canvas of its own that moves as one object over the map: Zaru, the pointing hand.
GameObject& worldCanvas(World& world, std::string name, Transform* parent, int order) {
    GameObject& o = ui::canvas(world, std::move(name), order, parent);
    // The canvas starts as a screen overlay, so its place and scale are set again after the
    // switch. At 1/100 scale, sizes from onMap come out in world units.
    o.getComponent<engine::Canvas>()->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    o.transform().setPosition({0, 0, 0});
    o.transform().setLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    return o;
}

GameObject& zaru(World& world, Transform& sceneCanvas) {
    // No parent is given, so switching LevelMap off does not switch Zaru off with it.
    GameObject& character = worldCanvas(world, "Character", nullptr, kMapOrder + 1);
    character.transform().setPosition(kZaruAt);
    character.addComponent<engine::Animator>(zaruMoves());
    auto& talks = character.addComponent<ZaruTalksMatchy>();
    talks.levaRoka =
        &ui::withPicture(ui::box(world, "zaruSits", character.transform(), onMap(kZaruSize)), "zaru");
    talks.levaRokaFly =
        &ui::withPicture(ui::box(world, "zaruFlies", character.transform(), onMap(kZaruSize)), "zaruFly");
    // Both looks have the same size and place, so just one may be active at a time; Zaru starts
    // sitting.
    talks.levaRokaFly->setActive(false);
    // Zaru flies over the map without taking its presses.
    for (GameObject* look : {talks.levaRoka.get(), talks.levaRokaFly.get()})
        look->getComponent<engine::Image>()->setRaycastTarget(false);
    // Zaru's words stay on the screen while Zaru flies about the map.
    // In the bottom left corner, left of the first levels on any screen shape.
    GameObject& bubble =
        ui::withPicture(ui::box(world, "zaruBubble", sceneCanvas, kBubbleSize), "zaruBubble");
    // Anchors and pivot all go to the bottom left corner, which makes the 16 below a plain margin.
    // With a centred pivot the 340 wide bubble would start at 16 - 170 = -154, off the screen.
    bubble.rectTransform()->setAnchors({0, 0}, {0, 0});
    bubble.rectTransform()->setPivot({0, 0});
    bubble.rectTransform()->setAnchoredPosition({16, 16});
    // The text box is 310 by 116, which leaves 15 at the sides and 12 above and below. Longer
    // sayings shrink from size 22 down to 12.
    talks.setZaruSaying = &ui::shrinkToFit(ui::label(world, "zaruSays", bubble.transform(),
                                                     kBubbleSize - Vector2{30, 24}, {}, ui::kInkColor, 22),
                                           12);
    talks.zaruAnim = &bubble.addComponent<engine::Animator>(
        engine::AnimatorController::Builder().state("shown", 1, true).trigger("newsay").build());
    return character;
}

// Returns a recipe and builds nothing yet; startTutorialMatch receives it. The lambda captures
// nothing, so it can run long after this function has returned.
engine::Prefab introTemplate() {
    return [](World& world, Transform* parent) -> GameObject& {
        GameObject& root = world.createObject("IntroMatchGame", parent);
        auto& intro = root.addComponent<introMatchGame>();
        GameObject& canvas = ui::canvas(world, "introCanvas", kMapWindowsOrder, &root.transform());
        auto& c = *canvas.getComponent<engine::Canvas>();
        c.setRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        intro.CanvasSet = &c;
        const char* prizes[] = {"Items/coin2", "prizeMatchy", "Match/prizeTreasure"};
        // Pairs with prizes by index. The addresses of the intro's fields let one loop fill them:
        // the coin goes to prizeA at x -200, the next to prizeB at 0 and the last to prizeC at
        // 200.
        engine::Ref<GameObject>* slots[] = {&intro.prizeA, &intro.prizeB, &intro.prizeC};
        for (int i = 0; i < 3; ++i) {
            GameObject& p = ui::withPicture(ui::box(world, fmt::format("prize{}", i + 1), canvas.transform(),
                                                    {140, 140}, {static_cast<float>(i - 1) * 200, 150}),
                                            prizes[i]);
            // Firing "out" plays a 0.3 second state that ends by switching the prize off, so
            // nobody has to hide it afterwards.
            p.addComponent<engine::Animator>(engine::AnimatorController::Builder()
                                                 .state("shown", 1, true)
                                                 .state("out", 0.3f)
                                                 .deactivateAtEnd()
                                                 .transitionFromAny("out")
                                                 .onTrigger("out")
                                                 .build());
            p.setActive(false);
            *slots[i] = &p;
        }
        GameObject& poof = world.createObject("MagicPoofSfx", &canvas.transform());
        poof.setActive(false);
        intro.MagicPoofSfx = &poof;
        intro.textInfoShowS =
            world.instantiate(prefabs::textShowFab, &canvas.transform()).getComponent<textInfoShow>();
        // A template inside the template: the hand is not made with the intro but when the intro
        // asks for it. It gets a world-space canvas because it points at things on the map.
        intro.handTut = [](World& w, Transform* p) -> GameObject& {
            GameObject& hand = worldCanvas(w, "handTut", p, kMapOrder + 2);
            ui::withPicture(ui::box(w, "hand", hand.transform(), onMap({0.8f, 0.8f})), "hand");
            return hand;
        };
        return root;
    };
}

// A node's box: a moment after it opens, the pet breed's fact of its node pops out (the node tapped,
// or the one a tenth level's first win opened, then under the box's title).
GameObject& nodeBox(World& world, Transform& windows, GameObject*& title) {
    // mapWindow's message becomes the box's heading, so the box needs no label of its own for it.
    engine::Text* heading = nullptr;
    GameObject& box = mapWindow(world, "boxChoiceMatchy", windows, heading);
    heading->setText(homeCaption("A new box of prizes!"));
    // Flattened and moved up to make room: the heading now spans from 130 to 190 above the middle,
    // and the fact's title below it ends at 125.
    heading->gameObject().rectTransform()->setSizeDelta({kWindowSize.x - 80, 60});
    heading->gameObject().rectTransform()->setAnchoredPosition({0, 160});
    // Hidden by default, since a tapped node opens the box without this title. The pointer goes
    // out to the caller, which gives it to onBackToLevelSelect.
    heading->gameObject().setActive(false);
    title = &heading->gameObject();
    // A separate object inside the box, so that the fact can appear later than the box and be
    // switched off on its own.
    GameObject& choices = ui::fill(world, "ChoicePopOut", box.transform());
    auto& facts = choices.addComponent<factsLogic>();
    facts.titleText = &ui::shrinkToFit(ui::label(world, "factsTitle", choices.transform(),
                                                 {kWindowSize.x - 80, 80}, {0, 85}, ui::kInkColor, 28),
                                       16);
    facts.factsText = &ui::shrinkToFit(ui::label(world, "factsText", choices.transform(),
                                                 {kWindowSize.x - 80, 130}, {0, -20}, ui::kInkColor, 24),
                                       14);
    choices.setActive(false);
    box.addComponent<boxChoiceMatchy>().choicePopOut = &choices;
    // Its close lets level taps through again, and the next opening pops the fact out afresh.
    auto& closing = box.addComponent<closeChoice>();
    // This is the whole box, not the inner choices object, although the field shares its name with
    // that object.
    closing.ChoicePopOut = &box;
    // Added beside the listener from mapWindow that hides the box, so a press runs both. heading
    // is bound to the object itself: title refers to a pointer variable of the caller, which is
    // gone once the scene is built.
    box.transform().find("close")->gameObject().getComponent<engine::Button>()->onClick().addListener(
        closing, [&closing, &choices, &heading = *title] {
            closing.CloseChoicesOnClick();
            choices.setActive(false);
            heading.setActive(false);
        });
    return box;
}

// Ten levels to a node: its box opens while the node is open, else it says what level it needs.
void nodes(World& world, Transform& map, Transform& windows, GameObject& box) {
    // A locked node's notice, closed by a tap on it.
    GameObject& notice =
        ui::withText(ui::framed(world, "lockedNodeText", windows, kWindowSize, {}, "windowNotice"), "", 28);
    // The text sits on the notice's own object, so a node that holds the text can also reach the
    // window through it.
    auto& lockedText = *notice.getComponent<engine::Text>();
    lockedText.setColor(ui::kInkColor);
    notice.addComponent<engine::Button>().onClick().addListener(notice,
                                                                [&notice] { notice.setActive(false); });
    // Added by hand because this notice does not come from mapWindow, which gives its windows the
    // same component.
    notice.addComponent<matchyLevelsClicky>();
    notice.setActive(false);
    // Counts full nodes alone: 25 levels would give nodes 1 and 2, and the last five levels no
    // box.
    for (int node = 1; node * kLevelsPerNode <= kMatchLevelCount; ++node) {
        const int last = node * kLevelsPerNode;
        // Beside its last level and a little above it, clear of the screen's edge at the map's start.
        const Vector2 at{levelPoint(last).x > 0 ? -kNodeSide : kNodeSide, levelPoint(last).y + 0.5f};
        engine::Button& b =
            ui::iconButton(world, fmt::format("node{}", node), map, kNodeSize, onMap(at), "Match/nodeBox");
        auto& n = b.gameObject().addComponent<nodeLogic>();
        n.NodeNumber = node;
        n.isMatchyGame = true;
        // The nodes share one box and one notice, so these show the content of whichever node was
        // tapped last.
        n.choicePopOut = &box;
        n.lockedNodeText = &lockedText;
        b.onClick().addListener(n, [&n] { n.onNodeClick(); });
    }
}

void levels(World& world, Transform& map, MatchBoardView& board) {
    for (int level = 1; level <= kMatchLevelCount; ++level) {
        // The caption is the plain level number, while the object's name is the padded one.
        engine::Button& b = ui::button(world, levelName(level), map, kLevelSize, onMap(levelPoint(level)),
                                       ui::kBlueColor, std::to_string(level), 26);
        ui::withPicture(b.gameObject(), "levelButton");
        auto& button = b.gameObject().addComponent<MatchLevelButton>();
        button.level = level;
        button.board = &board;
        for (int i = 0; i < 3; ++i)
            button.stars[static_cast<size_t>(i)] =
                &ui::withPicture(ui::box(world, fmt::format("star{}", i + 1), b.gameObject().transform(),
                                         {24, 24}, {static_cast<float>(i - 1) * 24, -44}),
                                 "icon_star");
        GameObject& lock = ui::withPicture(
            ui::box(world, "lock", b.gameObject().transform(), {34, 34}, {24, 24}), "Match/levelLock");
        // The lock lies over the button's corner, so without this it would catch taps meant for
        // the button.
        lock.getComponent<engine::Image>()->setRaycastTarget(false);
        button.lockPicture = &lock;
        // Locked levels keep their listener too; what a tap does is decided in the button's
        // onClick.
        b.onClick().addListener(button, [&button] { button.onClick(); });
    }
}

// The two milestone prizes beside their levels, their labels under them and their window.
void prizes(World& world, Transform& map, Transform& windows, GameObject& lockedWindow) {
    // Filled in a first pass, because each prize set up in the second one needs both pictures and
    // not just its own.
    GameObject* pictures[2] = {};
    engine::Button* presses[2] = {};
    const char* looks[] = {"Match/prizeCoins", "prizeMatchy"};
    const int at[] = {100, 200};
    for (int i = 0; i < 2; ++i) {
        // Levels 100 and 200 are even and so on the right, which puts both prizes at x 3.4,
        // opposite the node boxes. For level 100 the path is at height 80.85 and the picture at
        // 82.05.
        const Vector2 p = levelPoint(at[i]);
        // On the level's own side, the node's being across the path.
        engine::Button& press =
            ui::iconButton(world, fmt::format("milestonePrize{}", i + 1), map, onMap({1.2f, 1.2f}),
                           onMap({p.x > 0 ? kNodeSide : -kNodeSide, p.y + 1.2f}), looks[i]);
        GameObject& shine =
            ui::withPicture(ui::box(world, "unlocked", press.gameObject().transform(), onMap({1.5f, 1.5f})),
                            "Match/prizeShine");
        // The shine is larger than the picture and lies over it, so it must let presses through to
        // the button.
        shine.getComponent<engine::Image>()->setRaycastTarget(false);
        shine.setActive(false);
        pictures[i] = &press.gameObject();
        presses[i] = &press;
    }
    engine::Text* message = nullptr;
    // Framed here and not by mapWindow, because this window needs a narrower message beside a
    // picture. The picture ends at x -140 and the message begins at -100.
    GameObject& prizeWindow = ui::framed(world, "milestoneWindow", windows, kWindowSize, {}, "windowNotice");
    message = &ui::shrinkToFit(
        ui::label(world, "message", prizeWindow.transform(), {360, 150}, {80, 60}, ui::kInkColor, 26), 16);
    auto& image =
        *ui::withPicture(ui::box(world, "milestoneImage", prizeWindow.transform(), {120, 120}, {-200, 60}),
                         "Items/coin2")
             .getComponent<engine::Image>();
    engine::Text& balance =
        ui::label(world, "milestoneBalance", prizeWindow.transform(), {300, 50}, {0, -40}, ui::kInkColor, 26);
    matchButton(world, "close", prizeWindow.transform(), {0, -130}, "Close", "btnClose", ui::kBlueColor)
        .onClick()
        .addListener(prizeWindow, [&prizeWindow] { prizeWindow.setActive(false); });
    prizeWindow.setActive(false);
    for (int i = 0; i < 2; ++i) {
        // The holder has no parent, so hiding LevelMap does not switch the prize's logic off.
        GameObject& holder = world.createObject(fmt::format("milestone{}", i + 1));
        auto& prize = holder.addComponent<prizeMainGiveLogic>();
        prize.prizeSelect =
            i == 0 ? prizeMainGiveLogic::prizesMatchGame::coins1 : prizeMainGiveLogic::prizesMatchGame::bone1;
        prize.prize1coins = pictures[0];
        prize.prize2petItem = pictures[1];
        // Both prizes write to the same window, message, balance and image, so the window has to
        // be filled anew whenever one of them opens it.
        prize.windowObject = &prizeWindow;
        prize.lockedText = &lockedWindow;
        prize.textMainNewPrizeSet = message;
        prize.coinsText = &balance;
        prize.rewardItemMilestoneImage = &image;
        // The label's centre is 0.8 units under the picture's, just below its lower edge.
        const Vector2 p = levelPoint(at[i]);
        engine::Text& label = ui::outlined(
            ui::label(world, fmt::format("milestoneLabel{}", i + 1), map, {200, 44},
                      onMap({p.x > 0 ? kNodeSide : -kNodeSide, p.y + 0.4f}), ui::kWhiteColor, 24));
        (i == 0 ? prize.textLockedCoins : prize.textLockedPetItem) = &label;
        // The first prize's label does double duty, as its locked text and as its coin amount, so
        // the two uses overwrite each other.
        if (i == 0) prize.coinsAmountText = &label;
        // The press lands on the picture, while the prize's logic lives on the holder; this
        // component links the two.
        auto& onPicture = pictures[i]->addComponent<prizeBoneMatchyLogic>();
        onPicture.prize = &prize;
        presses[i]->onClick().addListener(onPicture, [&onPicture] { onPicture.onMouseDown(); });
    }
    // Added after the loops because it also needs both pictures, which mapWindow could not have
    // given it.
    auto& blocker = prizeWindow.addComponent<matchyLevelsClicky>();
    blocker.reward1 = pictures[0];
    blocker.reward2 = pictures[1];
}
} // namespace

void buildMatchGame(World& world) {
    GameObject& cameraObject = ui::mainCamera(world);
    auto& camera = *cameraObject.getComponent<engine::Camera>();
    camera.setOrthographicSize(kCameraSize);
    auto& transitions = world.createObject("SceneTransitions").addComponent<SceneTransitions>();

    GameObject& levelMap = world.createObject("LevelMap");
    // Kept inactive while its parts are built, so that its components do not start work with empty
    // fields.
    levelMap.setActive(false);
    // Must come before the map's parts: the level buttons point at this view, and the tutorial and
    // the ad listener take their InitScript and gift window from it.
    MatchBoardView& board = buildMatchBoard(world, levelMap);

    GameObject& mapCanvas = ui::canvas(world, "CanvasMap", kMapOrder, &levelMap.transform());
    auto& c = *mapCanvas.getComponent<engine::Canvas>();
    c.setRenderMode(engine::Canvas::RenderMode::WorldSpace);
    c.setWorldCamera(&camera);
    // Built as an overlay at the screen's centre: put back at the world's origin.
    mapCanvas.transform().setPosition({0, 0, 0});
    mapCanvas.transform().setLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
    // The map ends two units above the last level. With 30 levels that level is at 21.35 and top
    // is 23.35.
    const float top = levelPoint(kMatchLevelCount).y + 2;
    // The canvas is centred on the origin, so its height is doubled to reach top on the upper
    // side, with 4 units to spare at either end.
    mapCanvas.rectTransform()->setSizeDelta(onMap({kMapWidth, top * 2 + 8}));
    Transform& map = mapCanvas.transform();
    auto& drag = mapCanvas.addComponent<MatchMapCamera>();
    drag.mapCamera = &camera;
    // The limit is for the camera's centre: half a view below top, so that the view's upper edge
    // stops exactly there.
    drag.highest = top - kCameraSize;
    // Unlike the node boxes, the backgrounds round up: 25 levels get three parts, so the path does
    // not run past the painted ground.
    for (int node = 0; node * kLevelsPerNode < kMatchLevelCount; ++node) {
        // A part starts half a step below its first level and is 0.2 taller than its ten steps, so
        // neighbours overlap without a seam. Part 0 runs from -3.725 to 4.975, and part 1 starts
        // at 4.775.
        const float from = levelPoint(node * kLevelsPerNode + 1).y - kLevelStep / 2;
        const float height = kLevelStep * kLevelsPerNode + 0.2f;
        // The first part grows by 1.5 and moves down by half of that, which keeps its top edge and
        // extends its bottom to -5.225, below the view of a camera at the origin.
        ui::withPicture(ui::box(world, fmt::format("mapPart{}", node), map,
                                onMap({kMapWidth, height + (node == 0 ? 1.5f : 0)}),
                                onMap({0, from + height / 2 - (node == 0 ? 0.75f : 0)})),
                        node % 2 == 0 ? "Match/mapMeadow" : "Match/mapForest");
    }

    GameObject& sceneCanvas = ui::canvas(world, "CanvasChangeScene_NON", kSceneOrder, &levelMap.transform());
    Transform& screen = sceneCanvas.transform();
    matchButton(world, "homeButton", screen, {-500, 300}, "Home", "btnHome", ui::kBlueColor)
        .onClick()
        .addListener(transitions, [&transitions] { transitions.goToMain(); });
    // The name comes from the listener's own constant, so the two cannot drift apart if it
    // changes.
    GameObject& coins = ui::pressable(world, std::string(AdsNetworkListenerMatchy::coinsFindName), screen,
                                      {190, 64}, {500, 300}, ui::kGoldColor);
    auto& counter = coins.addComponent<coinAnimateGetCoinsLogic>();
    counter.matchyAnimate = true;
    counter.textToSetCoins =
        &ui::label(world, "coinsTxt", coins.transform(), {190, 64}, {}, ui::kInkColor, 30);
    ui::withPictogramBeside(coins, "coinCounter");
    engine::Button& coinsAd =
        ui::pictogramButton(world, "watchAdCoins", screen, {250, 84}, {500, 215}, ui::kPurpleColor,
                            homeCaption("Watch an ad"), "btnWatchAd", 22);

    Transform& windows =
        ui::canvas(world, "CanvasMapWindows", kMapWindowsOrder, &levelMap.transform()).transform();
    engine::Text* lockedText = nullptr;
    GameObject& lockedWindow = mapWindow(world, "lockedWindow", windows, lockedText);
    lockedText->setText(homeCaption("Reach its level to unlock this prize"));
    // nodeBox fills this through its reference parameter, so it must run before the title is
    // passed on further down.
    GameObject* boxTitle = nullptr;
    GameObject& box = nodeBox(world, windows, boxTitle);
    nodes(world, map, windows, box);
    levels(world, map, board);
    prizes(world, map, windows, lockedWindow);
    // Stands 1.2 units above the last level, inside the 2 units that top leaves free.
    auto& more = ui::shrinkToFit(ui::outlined(ui::label(world, "EndMoreComing", map, {700, 110},
                                                        onMap({0, top - 0.8f}), ui::kWhiteColor, 30)),
                                 16);
    more.gameObject().addComponent<EndMoreComing>().textSet = &more;

    auto& back = levelMap.addComponent<onBackToLevelSelect>();
    back.coinAnimateGetCoinsLogicS = &counter;
    engine::Text* rewardText = nullptr;
    back.LevelReward_NOFF = &mapWindow(world, "LevelReward_NOFF", windows, rewardText);
    back.textRewardLevel = rewardText;
    back.boxy = &box;
    back.extraTitle = boxTitle;
    // Under the camera the panel's scale would count world units for its pixels, and the windows'
    // canvas would draw over it: it stands last on that canvas, in its pixels.
    GameObject& xp = world.createUIObject("XpPopupHolder", &windows);
    xp.rectTransform()->setAnchoredPosition(kXpPanelAt);
    // The holder is passed on by name and not by pointer, so the name must stay unlike that of any
    // other object.
    back.xpParent = xp.name();
    // A reward's XP panel goes with its window, so the next reward's stands alone.
    back.LevelReward_NOFF->transform()
        .find("close")
        ->gameObject()
        .getComponent<engine::Button>()
        ->onClick()
        .addListener(xp, [&world, &xp] {
            for (size_t i = 0; i < xp.childCount(); ++i)
                world.destroy(xp.child(i));
        });
    levelMap.addComponent<restoreMatchLevels>();
    // Gets the intro as a template and the daily gift's window from the component that
    // buildMatchBoard put on the InitScript's object. That component must exist, as the result is
    // used without a check.
    auto& tutorial = levelMap.addComponent<startTutorialMatch>();
    tutorial.IntroMatchGame = introTemplate();
    tutorial.dailyReward = board.init->gameObject().getComponent<MatchDailyGift>()->window;
    // The screen canvas is for the speech bubble, which therefore hides with LevelMap although
    // Zaru does not.
    zaru(world, screen);

    auto& starter = world.createObject("MatchyListener").addComponent<MatchyListener>();
    auto& offer = coinsAd.gameObject().addComponent<watchAddForCoins>();
    offer.listenerStarter = &starter;
    offer.noInternet = &home::noInternetNotice(world, windows);
    coinsAd.onClick().addListener(offer, [&offer] { offer.onClickWatchAddCoins(); });
    auto& listener = world.createObject("AdsNetworkListenerMatchy").addComponent<AdsNetworkListenerMatchy>();
    // Starts disabled and is handed to the starter as the script to enable, so it stays idle until
    // an ad is asked for.
    listener.setEnabled(false);
    listener.initScript = board.init;
    // The same label as the coin counter's, so a reward from an ad shows in the counter on the
    // map.
    listener.coinsText = counter.textToSetCoins;
    starter.scriptEnable = &listener;
    // Has to stay last: this is where the map and the components under it become active, with the
    // links made above in place.
    levelMap.setActive(true);
}

} // namespace paw::scenes::match
