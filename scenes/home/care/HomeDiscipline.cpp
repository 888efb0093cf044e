/*
 * Builds the timer button and window of the daily routines and links them to the game logic. One
 * keeper object carries both the routines and the timed task; the timer button opens the window,
 * whose Cancel button calls the task's onCancelTaskDo. The pet, the talk logic and, if there is
 * one, the house switcher get the same keeper's components, so they share one state. The hub's pet
 * logic must exist before the call, and the walk schedule must already stand under the canvas to
 * be found.
 */
#include "scenes/home/care/HomeDiscipline.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/minigames/timedTaskLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kTimerSize{110, 110}, kTimerAt{-520, 120};
constexpr Vector2 kWindowSize{520, 260}, kWindowAt{0, 40};
constexpr Vector2 kLineSize{480, 60}, kCancelSize{200, 64};
constexpr float kFade = 0.3f;
constexpr Color kTimerColor{0.95f, 0.75f, 0.3f, 1};
constexpr Color kWindowColor{1, 0.97f, 0.88f, 0.95f};
constexpr Color kCancelColor{0.9f, 0.45f, 0.4f, 1};
} // namespace

void buildHomeDiscipline(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub,
                         DogReactsToTalk& talk) {
    DogPlayLogic& pet = *hub.dogPlayLogicS;
    GameObject& keeper = world.createObject("disciplineTimeGames");
    auto& routines = keeper.addComponent<disciplineTimeGames>();
    auto& task = keeper.addComponent<timedTaskLogic>();
    // The two components point at each other: this link and timedTaskLogicS below belong together.
    task.disciplineTimeGamesS = &routines;

    GameObject& window =
        ui::withPanel(ui::box(world, "windowTimeGames", canvas, kWindowSize, kWindowAt), kWindowColor);
    ui::withText(ui::box(world, "line", window.transform(), kLineSize, {0, 60}),
                 homeCaption("Time to go out for a walk!"), 26);
    ui::button(world, "cancelTask", window.transform(), kCancelSize, {0, -70}, kCancelColor,
               homeCaption("Cancel"))
        .onClick()
        .addListener(task, [&task] { task.onCancelTaskDo(); });
    // Hidden once its line and button are wired; the timer button's click shows it.
    window.setActive(false);

    // The caption stays empty because the time goes into the separate timerText label, a child
    // that hides with the button.
    engine::Button& timer = ui::button(world, "timerBtnShow", canvas, kTimerSize, kTimerAt, kTimerColor, "");
    timer.onClick().addListener(window, [&window] { window.setActive(true); });
    routines.timerBtnShowAnimator = &ui::withFade(timer.gameObject(), kFade, true);
    routines.timerText =
        &ui::label(world, "timerText", timer.transform(), kTimerSize, {}, Color::black(), 40);
    // Hangs on the canvas and not under the timer button, so it can be shown while the button is
    // hidden.
    GameObject& missed = world.createObject("timerBtnSfx", &canvas);
    missed.setActive(false);
    timer.gameObject().setActive(false);

    routines.timerBtnShow = &timer.gameObject();
    routines.windowTimeGames = &window;
    routines.timerBtnSfx = &missed;
    routines.dogPlayLogicS = &pet;
    routines.switchHousesLogicS = hub.switchHousesLogicS;
    routines.timedTaskLogicS = &task;
    routines.dogReactsToTalkS = &talk;
    pet.disciplineTimeGamesS = &routines;
    talk.disciplineTimeGameS = &routines;
    talk.timedTaskLogicS = &task;
    // Shown while a routine runs: the pet then asks for it.
    talk.timeDisciplineBtnParent = &timer.gameObject();
    // The routines took this pointer above without a test, so theirs is null whenever this link is
    // skipped.
    if (hub.switchHousesLogicS) hub.switchHousesLogicS->disciplineTimeGamesS = &routines;
    // The walk schedule the tutorial shows (HomeSchedule.cpp).
    if (engine::Transform* schedule = canvas.find("TimedRewards/Schedule_NOFF"))
        routines.Schedule_NOFF = &schedule->gameObject();
}

} // namespace paw::scenes::home
