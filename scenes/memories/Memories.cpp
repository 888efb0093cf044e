#include "scenes/memories/Memories.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/memories/MemoryWindows.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/guide/steps/TutorialStepsMemories.hpp"
#include "game/memories/newLevelCheck.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogicNewLevel.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/memories/prizeFinalOnClick.hpp"
#include "game/minigames/BoxChoiceOutLogic.hpp"
#include "game/rewards/showOnSceneIntent.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <cmath>
#include <string>

namespace paw::scenes {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Color kBackground{0.62f, 0.82f, 0.55f, 1};
constexpr Color kPath{0.85f, 0.75f, 0.55f, 1};
constexpr Color kNodeColor{0.95f, 0.6f, 0.3f, 1};
constexpr Color kPrizeColor{1, 0.85f, 0.3f, 1};
constexpr Color kTextColor{0.15f, 0.15f, 0.2f, 1};
constexpr Vector2 kNodeSize{74, 74};
constexpr Vector2 kPanelSize{620, 120};
// Right of the tutorial's skip button at the bottom left.
constexpr Vector2 kChoiceBoxSize{900, 270}, kChoiceBoxAt{110, -215};
constexpr Vector2 kNoticeAt{0, -290};
constexpr float kMarkerPivotY = -0.7f;

// The map is one long path across, wider than the screen; the background's x counts in map units
// of kMapUnit pixels, and the scene places it at its left end.
constexpr float kMapUnit = 160, kNodeSpacing = 140, kMapMargin = 90, kMapHeight = 720;
constexpr float kMapWidth = 2 * kMapMargin + newLevelCheck::nodeCount * kNodeSpacing;
constexpr float kScreenHalf = 640;
constexpr float kMapLeftEnd = (kMapWidth / 2 - kScreenHalf) / kMapUnit;

// The path waves along the map, the final prize at its end.
Vector2 pathPoint(int index) {
    return {-kMapWidth / 2 + kMapMargin + static_cast<float>(index) * kNodeSpacing,
            30 + 120.0f * std::sin(static_cast<float>(index) * 0.8f)};
}

// A hidden pictured panel with its text, taking the touches that land on it.
engine::Text& panel(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                    std::string picture) {
    GameObject& object = ui::withText(
        ui::withPicture(ui::pressable(world, std::move(name), parent, size, at, Color::white()), std::move(picture)),
        "", 24);
    auto& text = *object.getComponent<engine::Text>();
    text.setColor(kTextColor);
    object.setActive(false);
    return text;
}

// A panel that opens on a tap and closes on the next one.
engine::Text& notice(World& world, std::string name, Transform& parent, Vector2 at) {
    engine::Text& text = panel(world, std::move(name), parent, kPanelSize, at, "memoryNotice");
    GameObject& object = text.gameObject();
    object.addComponent<engine::Button>().onClick().addListener(object,
                                                                [&object] { object.setActive(false); });
    return text;
}

nodeLogic& memoryNode(World& world, Transform& map, int number, GameObject& marker, GameObject& box,
                      engine::Text& lockedText) {
    engine::Button& button = ui::button(world, "level" + std::to_string(number), map, kNodeSize,
                                        pathPoint(number - 1), kNodeColor, std::to_string(number + 1), 26);
    ui::withPicture(button.gameObject(), "memoryNode");
    // Over the node's number while locked: the lock lets presses through to the node.
    ui::withPicture(ui::withPanel(ui::box(world, "lock", button.gameObject().transform(), kNodeSize), Color::white()),
                    "memoryLock");
    // The tutorial points at the node's picture by its own name.
    if (Transform* label = button.gameObject().transform().find("Label"))
        label->gameObject().setName("node" + std::to_string(number));
    auto& node = button.gameObject().addComponent<nodeLogic>();
    node.NodeNumber = number;
    node.dogPosition = &marker;
    node.choicePopOut = &box;
    node.lockedNodeText = &lockedText;
    node.clickSound = &button.gameObject().addComponent<platform::AudioSourceComponent>();
    button.onClick().addListener(node, [&node] { node.onNodeClick(); });
    return node;
}

// The tutorial show looks at the whole map, then the map comes back to its left end.
std::shared_ptr<const engine::AnimatorController> mapShow(Transform& units, Transform& map) {
    const auto place = [&units, &map](float scale, float x) {
        units.setLocalScale({scale, scale, 1});
        map.setLocalPosition({x, 0, 0});
    };
    engine::AnimatorController::Builder b;
    b.state("show", 1, true)
        .onEnter([place](engine::Animator&, const std::string&) {
            place(kMapUnit * 2 * kScreenHalf / kMapWidth, 0);
        })
        .state("normal", 1, true)
        .onEnter([place](engine::Animator&, const std::string&) { place(kMapUnit, kMapLeftEnd); })
        .transitionFromAny("normal")
        .onTrigger("normal");
    return b.build();
}

// The prize's poof on "newPet" and its idle again on "loop".
std::shared_ptr<const engine::AnimatorController> prizeMoves() {
    static const auto controller = [] {
        engine::AnimatorController::Builder b;
        b.state("idle", engine::AnimationClip("idle", 1, true))
            .state("newPet", engine::AnimationClip("newPet", 0.3f)
                                 .scale({{0, engine::Vector3::one()}, {1, {1.3f, 1.3f, 1}}}))
            .state("loop", engine::AnimationClip("loop", 1, true))
            .transitionFromAny("newPet")
            .onTrigger("newPet")
            .transitionFromAny("loop")
            .onTrigger("loop");
        return b.build();
    }();
    return controller;
}

GameObject& confetti(World& world, Transform& parent) {
    engine::ParticleSystem::Settings settings;
    settings.looping = false;
    settings.duration = 0.5f;
    settings.startLifetime = 1.2f;
    settings.startSpeed = 260;
    settings.startSize = 10;
    settings.rateOverTime = 0;
    settings.burstCount = 60;
    GameObject& object = ui::box(world, "confettiSfx", parent, {10, 10}, {0, 200});
    object.addComponent<engine::ParticleSystem>(settings);
    object.setActive(false);
    return object;
}
} // namespace

void buildMemories(World& world) {
    ui::mainCamera(world);
    TutorialSteps::add(memoriesTutorialSteps());
    GameObject& canvas = ui::withPanel(ui::canvas(world, "Canvas", 0), kBackground);
    // The view the player drags the map in, along x only.
    GameObject& container = ui::fill(world, "container", canvas.transform());
    GameObject& units = ui::box(world, "mapUnits", container.transform(), {0, 0});
    units.transform().setLocalScale({kMapUnit, kMapUnit, 1});
    GameObject& map =
        ui::withPanel(ui::box(world, "backMem", units.transform(), {kMapWidth, kMapHeight}), kBackground);
    map.transform().setLocalScale({1 / kMapUnit, 1 / kMapUnit, 1});
    map.transform().setLocalPosition({kMapLeftEnd, 0, 0});
    auto& scroll = container.addComponent<engine::ScrollRect>();
    scroll.setContent(map.rectTransform());
    scroll.setVertical(false);
    for (int i = 0; i < newLevelCheck::nodeCount; ++i) {
        const Vector2 from = pathPoint(i), to = pathPoint(i + 1);
        ui::withPanel(ui::box(world, "path", map.transform(),
                              {std::abs(to.x - from.x) + 20, std::abs(to.y - from.y) + 20},
                              {(from.x + to.x) / 2, (from.y + to.y) / 2}),
                      kPath);
    }

    engine::Text& lockedText = notice(world, "lockedNodeText", canvas.transform(), kNoticeAt);
    // The memory's choices close only by the box's own close button.
    GameObject& box =
        panel(world, "choicePopOut", canvas.transform(), kChoiceBoxSize, kChoiceBoxAt, "windowChoice").gameObject();
    box.addComponent<BoxChoiceOutLogic>();
    engine::Text& infoText = notice(world, "infoAboutPrize", canvas.transform(), kNoticeAt);
    infoText.setFontSize(20);
    GameObject& info = infoText.gameObject();

    // On the map, so it scrolls with the nodes; the final node puts the breed's own picture on it.
    GameObject& marker = ui::withPicture(
        ui::withPanel(ui::box(world, "dogPosition", map.transform(), {60, 60}, pathPoint(0)), Color::white()),
        "pbordercolli");
    // Drawn above the point it stands on, so the node under it stays readable.
    marker.rectTransform()->setPivot({0.5f, kMarkerPivotY});

    auto& check = world.createObject("newLevelCheck").addComponent<newLevelCheck>();
    for (int number = 1; number <= newLevelCheck::nodeCount; ++number)
        check.levels[number - 1] = &memoryNode(world, map.transform(), number, marker, box, lockedText);
    // Drawn above the nodes it stands on.
    marker.transform().setAsLastSibling();

    engine::Button& prizeButton = ui::button(world, "finalPrize", map.transform(), {110, 110},
                                             pathPoint(newLevelCheck::nodeCount), kPrizeColor, "20", 28);
    // The next pet's picture, put on by the final node, shows untinted.
    GameObject& prize = ui::withPicture(prizeButton.gameObject(),
                                        std::string(nodeLogicNewLevel::finalPrizePictureFor(ReturnInfo::getBreed)));
    ui::withText(ui::box(world, "prizeCup", prize.transform(), {110, 30}, {0, -70}), homeCaption("New pet"), 20);
    engine::Text& bravoText = notice(world, "Bravo", canvas.transform(), {0, 40});
    bravoText.setText(homeCaption("Bravo!"));
    GameObject& bravo = bravoText.gameObject();
    GameObject& stamp = ui::withText(
        ui::box(world, "stampReachedLevel20", canvas.transform(), {240, 60}, {480, 300}), homeCaption("Level 20!"), 30);
    GameObject& hand =
        ui::withText(ui::box(world, "handShowClick", canvas.transform(), {60, 60}, {560, -180}), homeCaption("Tap!"), 24);
    hand.setActive(false);
    prize.addComponent<engine::Animator>(prizeMoves());
    GameObject& rainbows = ui::box(world, "ControllerRainbow", prize.transform(), {150, 20}, {0, 70});
    ui::withPanel(ui::box(world, "RainbowAnimation", rainbows.transform(), {150, 20}, {}),
                  {0.8f, 0.4f, 0.9f, 0.8f});
    // Zaru's place while it explains the map.
    ui::box(world, "memLeafBack", canvas.transform(), {10, 10}, {0, 120});

    auto& transitions = canvas.addComponent<SceneTransitions>();
    auto& finalNode = prize.addComponent<nodeLogicNewLevel>();
    finalNode.dogPosition = marker.getComponent<engine::Image>();
    finalNode.finalPrize = prize.getComponent<engine::Image>();
    finalNode.backMem = &map.transform();
    finalNode.scenChangeTuk = &transitions;
    finalNode.Bravo = &bravo;
    finalNode.infoPrize = &info;
    finalNode.infoPrizeText = &infoText;
    finalNode.choicePopOut = &box;
    finalNode.lockedNodeText = &lockedText;
    finalNode.handShowClick = &hand;
    auto& prizeInfo = prize.addComponent<prizeFinalOnClick>();
    prizeInfo.infoAboutPrize = &info;
    prizeInfo.infoText = &infoText;
    auto& intent = prize.addComponent<showOnSceneIntent>();
    intent.prizefinalScript = &prizeInfo;
    intent.nodeLogicNewLevelS = &finalNode;
    intent.ControllerRainbow = &rainbows;
    intent.scrollR = &scroll;
    prizeButton.onClick().addListener(intent, [&intent] { intent.setRainbow(); });

    check.stampReachedLevel20 = &stamp;
    check.container = &scroll;
    check.confettiSfx = &confetti(world, canvas.transform());
    auto& show = canvas.addComponent<engine::Animator>(mapShow(units.transform(), map.transform()));
    show.setEnabled(false);
    check.CanvasAnimator = &show;
    check.backMemImg = &map;
    check.dogPosition = &marker;
    check.handShowClick = &hand;
    check.finalPrize = &prize;
    check.musicSfX = &check.gameObject().addComponent<platform::AudioSourceComponent>();

    // The caption in a label of its own sits beside the house, clear of the button's rim.
    ui::pictogramButton(world, "ChangeSceneButton", canvas.transform(), {200, 90}, {-520, 290}, ui::kBlueColor,
                        "Home", "btnHome", 28)
        .onClick()
        .addListener(transitions, [&transitions] { transitions.goToMain(); });
    // Last, so the windows cover the map and its buttons.
    buildMemoryWindows(world, canvas.transform(), box);
}

} // namespace paw::scenes
