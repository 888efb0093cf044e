/*
 * Builds the level select of the lobby: a grid of level buttons, the shine, Zaru with his bubble,
 * a notice for locked levels and a home button. buildWalkGameLobby first creates the pieces that
 * are shared (scene transitions, click sound, level-to-vehicle transition, locked notice), then
 * hands their addresses to the level buttons, so a tap reaches levelButtonsLogic::onClick with its
 * links in place. One guide serves both the shine and the transition. The vehicle screen is added
 * by buildLobbyVehicleScreen once the transition has its level UI, animator and guide.
 */
#include "scenes/vehicle/lobby/WalkGameLobby.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/sound/callPlayOnClick.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/talkers/zaruTalksAdventure.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/vehicle/lobby/levelButtonsLogic.hpp"
#include "game/vehicle/lobby/setCurrentLevelWalkShine.hpp"
#include "game/vehicle/lobby/transitionVehicleLevel.hpp"
#include "game/vehicle/OnDestroyWalkGame1.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr int kLobbyOrder = 10;
constexpr int kLevels = setCurrentLevelWalkShine::kLevels;
constexpr Vector2 kLevelSize{170, 120};
constexpr float kGridLeft = -80, kGridTop = 190, kGridStepX = 210, kGridStepY = 165;
constexpr Vector2 kStarSize{40, 40};
constexpr float kStarY = -38, kStarStep = 44;
constexpr Vector2 kShineSize{200, 60};
constexpr Vector2 kZaruSize{160, 160}, kZaruAt{-470, -90};
constexpr Vector2 kBubbleSize{380, 150}, kBubbleAt{-400, 120};
constexpr Vector2 kHomeSize{200, 90}, kHomeAt{-520, 290};
constexpr Vector2 kHintSize{420, 70}, kHintAt{0, -300};
constexpr float kFade = 0.3f;

// The game's own "Locked :(" in the player's language.
std::string lockedCaption() {
    // Gives an empty string when there is no hub or the hub has no languageClassExtra. It is read
    // once during the build, and nothing here refreshes the notice if the language changes later.
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub && hub->languageClassExtra
               ? std::string(hub->languageClassExtra->lockedTranslate(hub->returnLanguage()))
               : std::string();
}

// Takes a zero-based index and fills rows of three from the top left. Index 4 gives column 1 and
// row 1, so x = -80 + 210 = 130 and y = 190 - 165 = 25. The remainder and the integer division
// have to happen before the casts to float.
Vector2 levelAt(int index) {
    return {kGridLeft + kGridStepX * static_cast<float>(index % 3),
            kGridTop - kGridStepY * static_cast<float>(index / 3)};
}

// level counts from 1, as do the name, the number shown and levelSet; only the grid position takes
// level - 1. The logic stores the addresses of the transition, the sound and the notice, so these
// must live as long as the button.
GameObject& levelButton(World& world, Transform& screen, int level, transitionVehicleLevel& transition,
                        callPlayOnClick& click, GameObject& lockedHint) {
    GameObject& b = ui::pressable(world, "Level" + std::to_string(level), screen, kLevelSize,
                                  levelAt(level - 1), ui::kBlueColor);
    ui::withPicture(b, "levelButton");
    ui::label(world, "number", b.transform(), {kLevelSize.x, 60}, {0, 18}, ui::kInkColor, 40)
        .setText(std::to_string(level));
    auto& logic = b.addComponent<levelButtonsLogic>();
    logic.levelSet = level;
    logic.buttonImage = b.getComponent<engine::Image>();
    // The offset s - 1 puts the second star in the middle: x is -44, 0 and 44 for s = 0, 1 and 2.
    for (int s = 0; s < levelButtonsLogic::kStars; ++s) {
        GameObject& star = ui::box(world, "star" + std::to_string(s + 1), b.transform(), kStarSize,
                                   {kStarStep * static_cast<float>(s - 1), kStarY});
        ui::withPicture(star, "starSlot");
        logic.stars[static_cast<size_t>(s)] = star.getComponent<engine::Image>();
    }
    logic.lockedTextSay = &lockedHint;
    logic.transition = &transition;
    logic.clickSound = &click;
    // logic refers to a component held by the world, not to a local object, so the captured
    // reference stays good after this function returns.
    b.addComponent<engine::Button>().onClick().addListener(logic, [&logic] { logic.onClick(); });
    return b;
}

// Zaru beside the levels with his bubble, prompting for a level, then a vehicle.
zaruTalksAdventure& zaru(World& world, Transform& canvas, callPlayOnClick& click) {
    GameObject& owl = ui::box(world, "ZaruAdventure", canvas, kZaruSize, kZaruAt);
    ui::withPicture(owl, "zaruTalk");
    auto& talk = owl.addComponent<zaruTalksAdventure>();
    // The bubble hangs on the canvas, not on the owl, so moving or scaling the owl leaves it in
    // place. Its text box is 340 by 120, which keeps a margin inside the 380 by 150 picture.
    GameObject& bubble = ui::box(world, "zaruBubble", canvas, kBubbleSize, kBubbleAt);
    ui::withPicture(bubble, "zaruBubble");
    talk.textZaruSay =
        &ui::shrinkToFit(ui::label(world, "textZaruSay", bubble.transform(),
                                   {kBubbleSize.x - 40, kBubbleSize.y - 30}, {}, ui::kInkColor, 24),
                         14);
    talk.playSfx = &click;
    return talk;
}
} // namespace

void buildWalkGameLobby(World& world) {
    ui::mainCamera(world);
    GameObject& canvas = ui::canvas(world, "LobbyCanvas", kLobbyOrder);
    Transform& c = canvas.transform();
    ui::withPicture(ui::fill(world, "background", c), "Rooms/outdoors");
    auto& transitions = world.createObject("SceneTransitions").addComponent<SceneTransitions>();
    world.createObject("OnDestroyWalkGame1").addComponent<OnDestroyWalkGame1>();
    GameObject& sound = world.createObject("clickSound");
    auto& click = sound.addComponent<callPlayOnClick>();
    click.audioSource = &sound.addComponent<platform::AudioSourceComponent>();

    GameObject& levels = ui::fill(world, "LevelSelect", c);
    auto& transition = levels.addComponent<transitionVehicleLevel>();
    transition.levelUI = &levels;
    transition.levelSelectAnim = &ui::withFade(levels, kFade, false, {"back", "away"});

    // One notice serves the whole grid. It is made before the buttons because they store its
    // address, and it is a child of the canvas, not of the level select.
    GameObject& lockedHint = ui::withText(
        ui::framed(world, "lockedTextSay", c, kHintSize, kHintAt, "windowNotice"), lockedCaption());
    lockedHint.setActive(false);
    auto& shine = ui::withPicture(ui::box(world, "levelShine", levels.transform(), kShineSize), "levelShine")
                      .addComponent<setCurrentLevelWalkShine>();
    shine.referenceHeight = kLevelSize.y;
    for (int level = 1; level <= kLevels; ++level) {
        // Slot 0 holds level 1.
        shine.levelButtons[static_cast<size_t>(level - 1)] =
            &levelButton(world, levels.transform(), level, transition, click, lockedHint);
    }
    GameObject& fx = ui::withPicture(
        ui::box(world, "UnlockedNewLevelShow_NOFF", levels.transform(), {140, 140}), "newLevelFx");
    fx.setActive(false);
    shine.newLevelFx = &fx;

    zaruTalksAdventure& guide = zaru(world, c, click);
    shine.zaru = transition.zaru = &guide;

    buildLobbyVehicleScreen(world, c, transition, transitions);

    ui::pictogramButton(world, "homeButton", c, kHomeSize, kHomeAt, ui::kBlueColor, homeCaption("Home"),
                        "btnHome", 28)
        .onClick()
        .addListener(transitions, [&transitions] { transitions.goToMain(); });
}

} // namespace paw::scenes::vehicle
