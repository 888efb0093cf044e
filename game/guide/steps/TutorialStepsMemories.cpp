#include "game/guide/steps/TutorialStepsMemories.hpp"

#include "game/guide/tutorial/StartTutorial.hpp"

#include <array>

namespace paw {

namespace {
using Then = TutorialStep::Then;

constexpr const char* kZaruSpot = "memLeafBack";
constexpr const char* kHome = "ChangeSceneButton";
// The lines of the memories' tutorial.
constexpr int kWelcome = 26, kUnlock = 27, kLevel20 = 24, kClickHere = 13, kSelectPhoto = 28,
              kSelectDiary = 29, kLightBulb = 30, kHouseIcon = 31;
// The memory's choice box.
constexpr const char* kClose = "closechoice";
constexpr const char* kPhoto = "ChoicePhoto";
constexpr const char* kDiary = "ChoiceDiary";
constexpr const char* kFact = "ChoiceFact";
constexpr float kHandX = 0.45f, kHandY = -0.45f;

// The map's other ways out take no touches while Zaru talks; buttons of features the map does not
// hold are passed over.
void holdTheMapsButtons(StartTutorial& t) {
    for (const char* name : {"DiplomaBtn", kHome, "DogChoiceBtn", "finalPrize"})
        t.ObjDisImgRay(t.need(name), false);
}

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

// The next choice of the box takes touches and the hand points at it.
void pointAtChoice(StartTutorial& t, const char* choice, float dy) {
    t.findObjDisImgRay(choice, true);
    t.findObjHandHelper(choice, 0, kHandX, dy);
}

// A window opened: its star, and Zaru is glad.
void windowOpened(StartTutorial& t) {
    t.hideHand();
    t.oneStar();
    t.owlTrigger("happy");
}

// Zaru moves aside so the window's close button shows.
void windowOpenedAside(StartTutorial& t) {
    windowOpened(t);
    t.flyTo(kZaruSpot, 6.2f, -5, 0.35f);
}

void pointAtClose(StartTutorial& t, const char* close) {
    t.findObjHandHelper(close, 0, kHandX, kHandY);
    t.sayLine(kClickHere, true);
}

// 85: the house icon takes touches and the hand points at it. Without it the step only waits.
TutorialStep wayHome() {
    TutorialStep row = step(85, {kHome}, [](StartTutorial& t) {
        t.ObjDisImgRay(t.need(kHome), true);
        t.findObjHandHelper(kHome, 0, -0.75f, kHandY, true);
        t.sayLine(kHouseIcon, false);
    });
    row.waitsForMissing = true;
    return row;
}
} // namespace

std::span<const TutorialStep> memoriesTutorialSteps() {
    // 69 to 74 wait for the map's show, 74 for the tap on the first node; from 76 the memory's choices
    // and windows move it on, 85 the home scene.
    static const std::array<TutorialStep, 17> rows{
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
        step(76, {kClose, kDiary, kFact, kPhoto},
             [](StartTutorial& t) {
                 for (const char* choice : {kClose, kDiary, kFact, kPhoto})
                     t.findObjDisImgRay(choice, false);
                 pointAtChoice(t, kPhoto, kHandY);
             }),
        step(77, {kZaruSpot}, windowOpenedAside, Then::after, 2),
        step(78, {"closePhoto"}, [](StartTutorial& t) { pointAtClose(t, "closePhoto"); }),
        step(79, {kPhoto, kDiary},
             [](StartTutorial& t) {
                 t.sayLine(kSelectDiary, true);
                 t.findObjDisImgRay(kPhoto, false);
                 pointAtChoice(t, kDiary, -1.2f);
             }),
        step(
            80, {kClose},
            [](StartTutorial& t) {
                t.flyTo(kClose, -6.2f, 4, 0.35f);
                windowOpened(t);
            },
            Then::after, 2),
        step(81, {"closeDiary"}, [](StartTutorial& t) { pointAtClose(t, "closeDiary"); }),
        step(82, {kDiary, kFact},
             [](StartTutorial& t) {
                 t.sayLine(kLightBulb, true);
                 t.findObjDisImgRay(kDiary, false);
                 pointAtChoice(t, kFact, kHandY);
             }),
        step(83, {kZaruSpot}, windowOpenedAside, Then::after, 2),
        step(84, {kFact, "closeFacts"},
             [](StartTutorial& t) {
                 t.findObjDisImgRay(kFact, false);
                 pointAtClose(t, "closeFacts");
             }),
        wayHome(),
    };
    return rows;
}

} // namespace paw
