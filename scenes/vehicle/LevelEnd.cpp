/*
 * Builds the panel shown after a run, with its texts, stars and buttons, and connects it to the
 * finish line when the level has one. The panel is put together while active and switched off only
 * after the ads have added their parts to it. The end logic gets pointers to what it shows or
 * hides, and the finish gets the panel, the camera and the goal to glide to. The wiring's camera
 * must be set before the call, since it is used without a check.
 */
#include "scenes/vehicle/LevelEnd.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/vehicle/CameraController1.hpp"
#include "game/vehicle/end/EndLogic.hpp"
#include "game/vehicle/end/ReachedEndLogic.hpp"
#include "game/vehicle/end/goToNextLevelWalk.hpp"
#include "game/vehicle/end/restartLevelScene.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/vehicle/LevelAds.hpp"
#include "scenes/vehicle/LevelControls.hpp"

#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Vector2 kPanelSize{840, 480};
constexpr Vector2 kLineSize{680, 60}, kLineAt{0, 190};
constexpr Vector2 kCoinsLineSize{520, 50}, kCoinsLineAt{-40, 125};
constexpr Vector2 kCoinsSize{100, 50}, kCoinsAt{300, 125};
// The stars stand clear above the restart button where the buttons coming in put it.
constexpr Vector2 kStarSize{80, 80};
// The middle star is at x 0 and the others at -120 and 120; at 80 wide they stand 40 apart.
constexpr float kStarY = 55, kStarStep = 120;
constexpr Vector2 kButtonSize{260, 108};
// The ad button sits between the restart and the way on.
constexpr Vector2 kRestartAt{-270, -165}, kNextAt{270, -165}, kLobbyAt{270, -165};
constexpr Vector2 kBravoSize{140, 140}, kBravoAt{0, 200};
// The goal the vehicle glides to, beyond the finish line.
constexpr float kGoalBeyond = 12;
constexpr float kStateLength = 0.3f;
// The XP popup stands smaller between the panel's top and the screen's.
constexpr float kXpPopupSize = 0.65f;
// The panel is 480 high, so its top edge is at 240 and the popup's centre lies 59 above it.
constexpr Vector2 kXpPopupAt{0, 299};

// The panel's look after the run; each trigger holds its state until the next.
std::shared_ptr<const engine::AnimatorController> panelStates() {
    // Each call builds a separate controller. The panel and the restart button use the same
    // states, but each has its own animator and must be triggered by itself.
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true);
    // State and trigger share one name, and each state can be reached from any other, so the
    // triggers may come in any order. None leads back to "idle".
    for (const char* t :
         {"EndYes", "EndNo", "lifeReward", "doubleRewardEND", "doubleRewardMID", "justRestart", "out"})
        b.state(t, kStateLength).transitionFromAny(t).onTrigger(t);
    return b.build();
}

// Gives the panel's buttons one size, colour and text size, so that only name, place, caption and
// picture vary.
engine::Button& panelButton(World& world, std::string name, Transform& parent, Vector2 at,
                            const char* caption, std::string sprite) {
    return ui::pictogramButton(world, std::move(name), parent, kButtonSize, at, ui::kBlueColor,
                               homeCaption(caption), std::move(sprite), 26);
}
} // namespace

// The finish may be null; the panel is then complete, but no finish is tied to it.
void buildLevelEnd(World& world, const LevelWiring& wiring, int level, ReachedEndLogic* finish) {
    Transform& canvas = levelCanvas(world);
    GameObject& parent = world.createUIObject("EndUI_Parent", &canvas);
    GameObject& panel = ui::framed(world, "EndUI_NOFF", parent.transform(), kPanelSize, {}, "windowEnd");
    Transform& p = panel.transform();
    // The end panel is the first child, as the ad listener finds it; its state machine its own first.
    auto& end = panel.addComponent<EndLogic>();
    // Only the holder's name is kept, not a pointer, so the name must stay unique for a lookup to
    // find the right object.
    end.xpParent =
        ui::popupHolder(world, "XpPopupHolder", canvas, kXpPopupAt, EndLogic::xpScale, kXpPopupSize).name();
    end.panelAnimator =
        &world.createUIObject("panelStates", &p).addComponent<engine::Animator>(panelStates());
    // A long line shrinks from size 30, down to 16 at the least, to stay inside its box.
    end.lineText =
        &ui::shrinkToFit(ui::label(world, "lineText", p, kLineSize, kLineAt, ui::kInkColor, 30), 16);
    end.coinsGotText = &ui::label(world, "coinsGotText", p, kCoinsLineSize, kCoinsLineAt, ui::kInkColor, 26);
    end.textIntCoins = &ui::label(world, "textIntCoins", p, kCoinsSize, kCoinsAt, ui::kInkColor, 32);
    // Pointers to the three separate fields let the loop fill them by index.
    engine::Ref<GameObject>* stars[] = {&end.Star1, &end.Star2, &end.Star3};
    for (int s = 0; s < 3; ++s) {
        const Vector2 at{kStarStep * static_cast<float>(s - 1), kStarY};
        // The slot is created before its star at the same place, so the star is drawn over it and
        // an empty slot shows while the star is off.
        ui::withPicture(ui::box(world, "StarSlot" + std::to_string(s + 1), p, kStarSize, at), "starSlot");
        GameObject& star =
            ui::withPicture(ui::box(world, "Star" + std::to_string(s + 1), p, kStarSize, at), "star");
        star.setActive(false);
        *stars[s] = &star;
    }

    engine::Button& restart = panelButton(world, "buttonRestart", p, kRestartAt, "Try again", "btnRestart");
    auto& again = restart.gameObject().addComponent<restartLevelScene>();
    restart.onClick().addListener(again, [&again] { again.restartLevelSceneOnClick(); });
    // The animator goes on the button's first child, its look, and not on the button that takes
    // the clicks. The ads use the same child, so it must stay first.
    restart.gameObject().child(0).addComponent<engine::Animator>(panelStates());
    end.buttonRestart = &restart.gameObject();

    engine::Button& next = panelButton(world, "startNextLevel", p, kNextAt, "Next level", "btnNextLevel");
    auto& onward = next.gameObject().addComponent<goToNextLevelWalk>();
    next.onClick().addListener(onward, [&onward] { onward.restartLevelSceneOnClick(); });
    ui::withFade(next.gameObject(), kStateLength, false);
    // Switched off once its handler and fade are in place; the end logic holds the pointer to
    // bring it back.
    next.gameObject().setActive(false);
    end.startNextLevel = &next.gameObject();

    // The lobby button has the same place as the next-level button, so showing both at once would
    // lay one over the other. Both start hidden.
    GameObject& options = world.createUIObject("threeOptions", &p);
    auto& transitions = options.addComponent<SceneTransitions>();
    panelButton(world, "buttonLobby", options.transform(), kLobbyAt, "Back", "btnBack")
        .onClick()
        .addListener(transitions, [&transitions] { transitions.goToWalkGameLobby(); });
    options.setActive(false);
    end.threeOptions = &options;
    // Needs the finished restart button, whose first child it takes, and adds its own button to
    // the panel, so it runs after the former and before the panel is hidden.
    buildLevelAds(world, wiring, panel, restart.gameObject(), level);
    panel.setActive(false);

    // May be null when the camera's object has no such controller; the result is passed on as it
    // is.
    auto* follow = wiring.camera->gameObject().getComponent<CameraController1>();
    end.levelCamera = follow;
    if (!finish) return;
    // Finishing level 3 stores 4 here.
    finish->levelCurrentToDone = level + 1;
    finish->endPanel = &panel;
    finish->cameraSetSize = wiring.camera;
    finish->levelCamera = follow;
    GameObject& goal = world.createObject("EndPosition");
    // Read once, so the finish must already stand in its final place. A finish at x 200 puts the
    // goal at 212, with the same height and depth.
    const engine::Vector3 at = finish->transform().position();
    goal.transform().setPosition({at.x + kGoalBeyond, at.y, at.z});
    finish->endPositionGoTo = &goal;
    // Sits on the canvas and not in the panel, so it can be shown while the panel is still hidden.
    GameObject& bravo =
        ui::withPicture(ui::box(world, "bravoCanvas", canvas, kBravoSize, kBravoAt), "newLevelFx");
    bravo.setActive(false);
    finish->bravoCanvas = &bravo;
}

} // namespace paw::scenes::vehicle
