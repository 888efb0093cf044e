#pragma once

#include "engine/objects/GameObject.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/steps/TutorialSteps.hpp"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace paw {
class DogReactsToTalk;
class SwitchHousesLogic;
class zaruTalksMain;
} // namespace paw

// What the first-run tutorial's step tables do beyond the machine's own step actions.
namespace paw::tutorialParts {

zaruTalksMain* guide();
void showBubble(bool shown);
// The pet's voice; null when the home has none.
DogReactsToTalk* petVoice(const StartTutorial& tutorial);
void petSays(const StartTutorial& tutorial, std::string_view text);
// Hand at `target` with the hand's gesture `gesture` (none when empty).
void handAt(StartTutorial& tutorial, engine::GameObject* target, float dx, float dy,
            std::string_view gesture = {}, float lifeSpan = 0);
// The pet's head or body touch area; null before the pet's breed has its touch rig.
engine::GameObject* headArea(const StartTutorial& tutorial);
engine::GameObject* bodyArea(const StartTutorial& tutorial);
// Every pending timer and step sequence of the machine, gone.
void cancelPending(StartTutorial& tutorial);
// The home screen keeps still while Zaru talks: only the pet and what the steps point at take touches.
void lockTheHome(StartTutorial& tutorial);
// The room switcher; null when the home has none.
SwitchHousesLogic* roomSwitch(const StartTutorial& tutorial);

// The wishes the pet learns to ask for through its speech cloud.
namespace wish {
constexpr int toothBrushID = 1, fleeHealthID = 3, play = 5, snackGiveID = -3, foodNeedID = -2,
              waterNeedID = -1;
} // namespace wish
// Where the home takes the click on the pet's wish (MainButtonsLogic::onHelperLogicClick).
inline constexpr std::string_view wishButton = "helperObject";
constexpr float handX = 0.55f, handY = -0.45f;

void petWishes(const StartTutorial& tutorial, int wishID);
// The pet asks through its cloud and Zaru points at it: the step that waits for the cloud's click.
void wishStep(StartTutorial& tutorial, int wishID, float zaruX, float zaruY, int line, bool flies = true);
// The item shelf's first slot; null without the shelf or before it has slots.
engine::GameObject* firstShelfItem(const StartTutorial& tutorial);
// Zaru at the shelf's first slot, the hand on it.
void toTheShelf(StartTutorial& tutorial);
void starAndHappy(StartTutorial& tutorial);
// A button enabled and interactable, or neither (nothing without a button).
void enableButton(engine::GameObject* object, bool on);
// A step that lights a star and lets Zaru cheer, then waits or goes on as `then` says.
TutorialStep starStep(int number, TutorialStep::Then then = TutorialStep::Then::waits, float seconds = 0);
// The home holds the daily list's button back during the tutorial: Zaru and the hand show it and it
// takes the press (a row of stars under the bubble or none).
void toTheDailyList(StartTutorial& tutorial, bool stars);
// The pouring into the bowl, with the hand a moment on the filled `holder`.
void pourStep(StartTutorial& tutorial, std::string_view holder, int line);
// The last pour: Zaru cheers and moves down out of the bowl's way; the next step a second later.
void pouredStep(StartTutorial& tutorial);
// The bowl's eight steps from `first`: three items from the shelf, the pouring into the bowl from the
// filled `holder` with Zaru's line `pourLine`, three stars for the drops, then Zaru cheers and the
// next step follows `cheerSeconds` later.
std::array<TutorialStep, 8> bowlSteps(int first, std::string_view holder, int pourLine, float cheerSeconds);
// A phase's own rows followed by `more`.
std::vector<TutorialStep> joined(std::vector<TutorialStep> rows, std::span<const TutorialStep> more);
// Zaru says line `line` of the tutorial's extra texts, with the stars row.
void sayExtra(StartTutorial& tutorial, int line);

} // namespace paw::tutorialParts
