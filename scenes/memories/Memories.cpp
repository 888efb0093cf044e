#include "scenes/memories/Memories.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/Button.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/memories/newLevelCheck.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/memories/nodeLogicNewLevel.hpp"
#include "game/memories/prizeFinalOnClick.hpp"
#include "game/minigames/BoxChoiceOutLogic.hpp"
#include "platform/AudioSourceComponent.hpp"

#include <cmath>
#include <string>

namespace paw::scenes {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Color kHomeColor{0.3f, 0.55f, 0.85f, 1};
constexpr Color kBackground{0.62f, 0.82f, 0.55f, 1};
constexpr Color kPath{0.85f, 0.75f, 0.55f, 1};
constexpr Color kNodeColor{0.95f, 0.6f, 0.3f, 1};
constexpr Color kLockColor{0.35f, 0.35f, 0.4f, 0.85f};
constexpr Color kMarkerColor{0.55f, 0.35f, 0.2f, 1};
constexpr Color kPrizeColor{1, 0.85f, 0.3f, 1};
constexpr Color kBoxColor{1, 1, 1, 0.95f};
constexpr Color kTextColor{0.15f, 0.15f, 0.2f, 1};
constexpr Vector2 kNodeSize{74, 74};
constexpr Vector2 kPanelSize{620, 120};
constexpr Vector2 kNoticeAt{0, -290};

// The path snakes over three rows, seven nodes a row, the final prize at its end.
Vector2 pathPoint(int index) {
    const int row = index / 7, column = index % 7;
    const int across = row % 2 == 0 ? column : 6 - column;
    return {-480.0f + across * 160.0f, 170.0f - row * 170.0f + 20.0f * std::sin(static_cast<float>(index))};
}

// A panel with its text that opens on a tap and closes on the next one.
engine::Text& notice(World& world, std::string name, Transform& parent, Vector2 at) {
    GameObject& panel =
        ui::withText(ui::pressable(world, std::move(name), parent, kPanelSize, at, kBoxColor), "", 24);
    auto& text = *panel.getComponent<engine::Text>();
    text.setColor(kTextColor);
    panel.addComponent<engine::Button>().onClick().addListener(panel, [&panel] { panel.setActive(false); });
    panel.setActive(false);
    return text;
}

nodeLogic& memoryNode(World& world, Transform& map, int number, GameObject& marker, GameObject& box,
                      engine::Text& lockedText) {
    engine::Button& button = ui::button(world, "level" + std::to_string(number), map, kNodeSize,
                                        pathPoint(number - 1), kNodeColor, std::to_string(number + 1), 26);
    ui::withText(ui::pressable(world, "lock", button.gameObject().transform(), kNodeSize, {}, kLockColor),
                 "?", 30)
        .getComponent<engine::Image>()
        ->setRaycastTarget(false);
    auto& node = button.gameObject().addComponent<nodeLogic>();
    node.NodeNumber = number;
    node.dogPosition = &marker;
    node.choicePopOut = &box;
    node.lockedNodeText = &lockedText;
    node.clickSound = &button.gameObject().addComponent<platform::AudioSourceComponent>();
    button.onClick().addListener(node, [&node] { node.onNodeClick(); });
    return node;
}
} // namespace

void buildMemories(World& world) {
    ui::mainCamera(world);
    GameObject& canvas = ui::canvas(world, "Canvas", 0);
    GameObject& container = ui::fill(world, "container", canvas.transform());
    GameObject& map = ui::withPanel(ui::fill(world, "backMem", container.transform()), kBackground);
    for (int i = 0; i < newLevelCheck::nodeCount; ++i) {
        const Vector2 from = pathPoint(i), to = pathPoint(i + 1);
        ui::withPanel(ui::box(world, "path", map.transform(),
                              {std::abs(to.x - from.x) + 20, std::abs(to.y - from.y) + 20},
                              {(from.x + to.x) / 2, (from.y + to.y) / 2}),
                      kPath);
    }

    engine::Text& lockedText = notice(world, "lockedNodeText", canvas.transform(), kNoticeAt);
    engine::Text& boxText = notice(world, "choicePopOut", canvas.transform(), kNoticeAt);
    boxText.setText("Photo  ·  Diary  ·  Facts");
    GameObject& box = boxText.gameObject();
    box.addComponent<BoxChoiceOutLogic>();
    engine::Text& infoText = notice(world, "infoAboutPrize", canvas.transform(), kNoticeAt);
    infoText.setFontSize(20);
    GameObject& info = infoText.gameObject();

    GameObject& marker =
        ui::withText(ui::box(world, "dogPosition", canvas.transform(), {60, 60}, {-600, 170}), "Pet", 20);
    ui::withPanel(marker, kMarkerColor);

    auto& check = world.createObject("newLevelCheck").addComponent<newLevelCheck>();
    for (int number = 1; number <= newLevelCheck::nodeCount; ++number)
        check.levels[number - 1] = &memoryNode(world, map.transform(), number, marker, box, lockedText);
    // Drawn above the nodes it stands on.
    marker.transform().setAsLastSibling();

    engine::Button& prizeButton = ui::button(world, "finalPrize", map.transform(), {110, 110},
                                             pathPoint(newLevelCheck::nodeCount), kPrizeColor, "20", 28);
    GameObject& prize = prizeButton.gameObject();
    ui::withText(ui::box(world, "prizeCup", prize.transform(), {110, 30}, {0, -70}), "New pet", 20);
    engine::Text& bravoText = notice(world, "Bravo", canvas.transform(), {0, 40});
    bravoText.setText("Bravo!");
    GameObject& bravo = bravoText.gameObject();
    GameObject& stamp = ui::withText(
        ui::box(world, "stampReachedLevel20", canvas.transform(), {240, 60}, {480, 300}), "Level 20!", 30);
    GameObject& hand =
        ui::withText(ui::box(world, "handShowClick", canvas.transform(), {60, 60}, {560, -180}), "Tap!", 24);
    hand.setActive(false);
    GameObject& rainbow = ui::box(world, "RainbowAnimation", prize.transform(), {150, 20}, {0, 70});
    ui::withPanel(rainbow, {0.8f, 0.4f, 0.9f, 0.8f});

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
    prizeButton.onClick().addListener(finalNode, [&prizeInfo, &finalNode] {
        prizeInfo.onClickPrizeFinalDo();
        finalNode.OnFinalPrizeClickTuk();
    });

    check.stampReachedLevel20 = &stamp;
    check.container = &container.transform();
    check.backMemImg = &map;
    check.dogPosition = &marker;
    check.handShowClick = &hand;
    check.finalPrize = &prize;
    check.musicSfX = &check.gameObject().addComponent<platform::AudioSourceComponent>();

    GameObject& home = ui::withText(
        ui::pressable(world, "goHomeBtn", canvas.transform(), {200, 90}, {-520, 290}, kHomeColor), "Home");
    home.addComponent<engine::Button>().onClick().addListener(transitions,
                                                              [&transitions] { transitions.goToMain(); });
}

} // namespace paw::scenes
