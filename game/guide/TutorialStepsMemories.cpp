/*
 * Builds the table of tutorial steps 69 to 75 for the memories map. Each row lists the objects it
 * needs and an action that sends the guide to a spot, says a line or points the hand; step 69 also
 * stops the touches of the map's other buttons. The rows wait by default, and only step 75 goes on
 * by itself, after 1 second.
 */
#include "game/guide/TutorialStepsMemories.hpp"

#include "game/guide/StartTutorial.hpp"

#include <array>

namespace paw {

namespace {
using Then = TutorialStep::Then;

// The anchor of most of the guide's flights, with the numbers after it as offsets: (-5.5, -3) in
// step 71 and (-5.5, -1.5) in step 72 differ only in height.
constexpr const char* kZaruSpot = "memLeafBack";
// The lines of the memories' tutorial.
constexpr int kWelcome = 26, kUnlock = 27, kLevel20 = 24, kClickHere = 13, kSelectPhoto = 28;
constexpr float kHandX = 0.45f, kHandY = -0.45f;

// The map's other ways out take no touches while Zaru talks; buttons of features the map does not
// hold are passed over.
void holdTheMapsButtons(StartTutorial& t) {
    for (const char* name : {"DiplomaBtn", "ChangeSceneButton", "DogChoiceBtn", "finalPrize"})
        t.ObjDisImgRay(t.need(name), false);
}

// The list and the function are taken by value and moved into the row, which spares a second copy.
// Steps 69 to 74 rely on the default of then to wait.
TutorialStep step(int number, std::vector<std::string> needs, std::function<void(StartTutorial&)> actions,
                  Then then = Then::waits, float seconds = 0) {
    TutorialStep row;
    row.number = number;
    row.needs = std::move(needs);
    row.actions = std::move(actions);
    row.then = then;
    row.seconds = seconds;
    return row;
}
} // namespace

// The rows are made once, on the first call, and the span points into that static array, so it may
// be kept.
std::span<const TutorialStep> memoriesTutorialSteps() {
    // 69 to 74 wait for the map's show, 74 for the tap on the first node.
    static const std::array<TutorialStep, 7> rows{
        step(69, {kZaruSpot},
             [](StartTutorial& t) {
                 t.skipBtnPosition(2, 185, 120);
                 holdTheMapsButtons(t);
                 t.sayLine(kWelcome, false);
                 t.flyTo(kZaruSpot, 0, -1.5f, 0.5f);
             }),
        step(70, {kZaruSpot},
             [](StartTutorial& t) {
                 t.sayLine(kUnlock, false);
                 t.flyTo(kZaruSpot, 0, 0, 0.5f);
             }),
        step(71, {kZaruSpot}, [](StartTutorial& t) { t.flyTo(kZaruSpot, -5.5f, -3, 0.35f); }),
        step(72, {kZaruSpot},
             [](StartTutorial& t) {
                 t.flyTo(kZaruSpot, -5.5f, -1.5f, 0.5f);
                 t.sayLine(kLevel20, false);
             }),
        step(73, {kZaruSpot}, [](StartTutorial& t) { t.flyTo(kZaruSpot, 1, -1, 0.35f); }),
        step(74, {"node1", "node2"},
             [](StartTutorial& t) {
                 t.sayLine(kClickHere, false);
                 t.flyTo("node2", 3, 0, 0.5f);
                 // The hand points at node1, the one to tap, while the guide flies to node2; this
                 // is why the row needs both.
                 t.findObjHandHelper("node1", 0, kHandX, kHandY);
             }),
        step(
            75, {kZaruSpot},
            [](StartTutorial& t) {
                t.starsRowAtZaru(3, 0.5f);
                t.sayLine(kSelectPhoto, true);
                t.flyTo(kZaruSpot, 6.2f, -1, 0.35f);
            },
            Then::after, 1),
    };
    return rows;
}

} // namespace paw
