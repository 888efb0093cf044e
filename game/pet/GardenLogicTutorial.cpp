/*
 * Plays the garden's opening scene, then leads the player with a pointing hand to plant and
 * harvest a flower. createRandomFlowers has to run first: it lays out the show bed and sets
 * movieRunning, without which showTutorialGarden starts nothing. From there movie0 to movie3
 * follow on timers, about 20 seconds in all. movie4, movie5 and movie7 are not on that chain;
 * movie6 is timed from movie5. Input locked on the way is given back in endTutorial, reached by
 * the harvest or when no flower is found. Timers are cancelled by name, so the strings in invoke
 * and cancelInvoke must match.
 */
#include "game/pet/GardenLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/garden/FlowerLogicSet.hpp"
#include "game/garden/floweTouchLogic.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <array>

namespace paw {

namespace {
using buttonSwitch::setHitTesting;
using buttonSwitch::setShown;
using engine::GameObject;
using engine::Transform;

struct MovieFlower {
    float id, type, x, y, level;
};
// The bed the cat drives through: the left half, then the right.
constexpr std::array<MovieFlower, 21> kMovieFlowers{{
    {1, 304, -5, 0, 3},        {2, 301, -4.5f, -1.5f, 1}, {3, 300, -4, -2, 2},
    {4, 311, -3.5f, -1.5f, 1}, {5, 303, -3, -1, 1},       {6, 305, -2.5f, -1.2f, 2},
    {7, 302, -2, -0.7f, 1},    {8, 307, -1.5f, -2, 1},    {9, 308, -1, -2.2f, 2},
    {10, 307, -0.5f, -2, 1},   {10, 301, 0, -1.85f, 1},   {11, 300, 5, 0, 3},
    {12, 302, 4.5f, -1.5f, 1}, {13, 309, 4, -2, 2},       {14, 305, 3.5f, -1.5f, 1},
    {15, 302, 3, -1, 1},       {16, 301, 2.5f, -1.2f, 2}, {17, 308, 2, -0.7f, 1},
    {18, 300, 1.5f, -2, 1},    {19, 310, 1, -2.2f, 2},    {20, 301, 0.5f, -2, 1},
}};
// The id and type are floats for the list entry; createRandomFlowers casts them to int for
// newButterflyCopy.
struct MovieButterfly {
    float id, type, x, y;
};
// Positions run into the hundreds here, while the flowers' stay within 5 of zero, so numbers
// cannot be carried from one table to the other. The first five start right of the centre, the
// last five left.
constexpr std::array<MovieButterfly, 10> kMovieButterflies{{
    {1, 400, 250, 200},
    {2, 410, 350, 150},
    {3, 405, 400, 250},
    {4, 411, 600, 150},
    {5, 403, 650, 200},
    {6, 407, -350, 200},
    {7, 402, -250, 150},
    {8, 408, -400, 200},
    {9, 401, -550, 150},
    {10, 406, -650, 150},
}};

// Spoken in the order 1, 2, 69, 3, 4 and so on up to 9: the "what" line falls between the cat's
// line and the "one left" line.
constexpr int kWelcomeLine = 1, kCatLine = 2, kWhatLine = 69, kOneLeftLine = 3, kFlowerButtonLine = 4;
constexpr int kPickLine = 5, kPlantLine = 6, kConfirmLine = 7, kHarvestLine = 8, kGrowLine = 9;

constexpr float kStartDelay = 0.5f;
constexpr float kCatComesIn = 5;
// All three count from movie1: butterflies fly at 2.15 s, the cat leaves at 5 s, the "what" line
// comes at 8.5 s.
constexpr float kFlingAfter = 2.15f, kCatLeavesAfter = 5, kWhatAfter = 8.5f;
// The first two count from the cat's leaving, so on movie1's clock the bed goes at 5 + 2 = 7 s and
// the "one left" line comes at 5 + 5 = 10 s. The flower button follows 4.5 s after that line, at
// 14.5 s. Changing kCatLeavesAfter shifts all of these but not the "what" line.
constexpr float kBedGoneAfter = 2, kOneLeftAfter = 5, kFlowerButtonAfter = 4.5f;
constexpr float kHandToButtonAfter = 1, kHandToShelfAfter = 0.85f, kConfirmAfter = 7;
constexpr engine::Vector3 kCatScale{111, 111, 0};
constexpr engine::Vector3 kCatStart{2167.23f, 0, 0};
constexpr engine::Vector2 kFling{-2000, 2000};

constexpr std::string_view kMusic = "movieIntroMonoMix";
constexpr float kMusicVolume = 0.6f, kMusicIn = 3, kMusicLow = 0.1f, kMusicDown = 0.5f, kMusicBack = 1;
constexpr float kMusicOut = 3;

constexpr float kHandFlight = 0.35f;
// The first pulse waits 0.45 s, just longer than the hand's flight of 0.35 s, so it starts from
// where the hand has landed.
constexpr float kAttentionFirst = 0.45f, kAttentionEvery = 3, kAttentionFlight = 0.8f;

void switchOn(engine::Component* c, bool on) {
    if (c) c->setEnabled(on);
}

// A missing object or animator is passed over, which lets movie2_2 send "out" to the cat without
// testing that there is one.
void trigger(GameObject* o, std::string_view name) {
    if (!o) return;
    if (auto* a = o->getComponent<engine::Animator>()) a->setTrigger(name);
}

// The animator of an object's first child: the flowers' and the hand's.
void triggerFirstChild(GameObject* o, std::string_view name) {
    if (!o) return;
    if (Transform* first = o->transform().getChild(0)) trigger(&first->gameObject(), name);
}

// Can be null; the callers here test it, so the tutorial runs on without music or hand flights.
lerpingGlobal* effects() {
    return lerpingGlobal::Instance();
}
} // namespace

// ---- preparing ----

void GardenLogic::createRandomFlowers() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->setDefaultGardenStockForMovie();
    movieRunning = true;
    createFlowersMovie.clear();
    for (const MovieFlower& f : kMovieFlowers) {
        createFlowersMovie.push_back({f.id, f.type, f.x, f.y, f.level});
        GameObject& copy = newFlowerCopy(createFlowersMovie.back(), f.y);
        auto* set = copy.getComponent<FlowerLogicSet>();
        // The show flowers are only scenery: touch logic, collider and the set itself are switched
        // off so that the player cannot work them during the scene.
        if (set && set->floweTouchLogicS) {
            set->floweTouchLogicS->setNotActiveDummyTouch();
            set->floweTouchLogicS->setEnabled(false);
            switchOn(set->floweTouchLogicS->boxColider2D.get(), false);
            if (set->flower)
                if (auto* a = set->flower->getComponent<engine::Animator>()) a->setKeepStateOnDisable(true);
        }
        switchOn(set, false);
    }
    createButsMovie.clear();
    takeScreenLimits();
    for (const MovieButterfly& b : kMovieButterflies) {
        createButsMovie.push_back({b.id, b.type, b.x, b.y});
        GameObject& copy = newButterflyCopy(static_cast<int>(b.id), static_cast<int>(b.type), b.x, b.y);
        switchOn(copy.getComponent<engine::Collider2D>(), false);
    }
}

// ---- starting ----

void GardenLogic::showTutorialGarden() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // A player who has already harvested never sees the scene; clearing movieRunning undoes what
    // createRandomFlowers set.
    if (hub && hub->hasCollectedAtLeastOneFlower()) {
        movieRunning = false;
        return;
    }
    const bool eventRuns = randomEventsLogicS && randomEventsLogicS->randomEventRunning;
    // A running event or dog tutorial only puts the scene off: movieRunning stays set, so a later
    // showing of the garden can still start it.
    if (!movieRunning || eventRuns || DogPlayLogic::tutorialRunning) return;
    setSelectorUpDownEnabled(false);
    mainBtnLogic->movieGardenButtonsFreeze();
    mainBtnLogic->setAllButtonsNotClickable();
    switchHouses->setClickableSwitcher(false);
    // Showing the garden again within the half second restarts the wait instead of queueing movie0
    // twice.
    cancelInvoke("movie0");
    invoke("movie0", kStartDelay, [this] { movie0(); });
    setHitTesting(puzzleButton_NOFF.get(), false);
    setShown(timedTaskBtn.get(), false);
    setShown(envelopeWorldMsg.get(), false);
    if (lerpingGlobal* fx = effects()) {
        fx->loadAudioSource(kMusic);
        fx->setLoopingAudio(true);
        fx->playAudioSource(kMusicVolume, kMusicIn);
    }
    switchOn(imgBonusHolder.get(), false);
}

void GardenLogic::setSelectorUpDownEnabled(bool enableClick) {
    setHitTesting(selectorUp.get(), enableClick);
    setHitTesting(selectorDown.get(), enableClick);
}

// ---- the cat ----

void GardenLogic::movie0() {
    movieInProgress = true;
    setHitTesting(coinsBuy.get(), false);
    switchHouses->hideGardenButtons();
    sayMovie(kWelcomeLine);
    // Without a template there is no cat, and the scene still plays through: movie1 and trigger
    // both cope with a null catoCar.
    if (catoCarTemplate) {
        catoCar = &world().instantiate(catoCarTemplate, transform().parent());
        catoCar->transform().setLocalScale(kCatScale);
        catoCar->transform().setLocalPosition(kCatStart);
    }
    invoke("movie1", kCatComesIn, [this] { movie1(); });
}

// Sets three timers side by side. They fire by their delays, not in the order written or named:
// moveButsMovie, then movie2_2, then movie2_1. The music drops to 0.1 while the cat comes in and
// is brought back by moveButsMovie.
void GardenLogic::movie1() {
    if (catoCar) {
        catoCar->setActive(true);
        trigger(catoCar.get(), "in");
    }
    invoke("movie2_2", kCatLeavesAfter, [this] { movie2_2(); });
    invoke("movie2_1", kWhatAfter, [this] { movie2_1(); });
    invoke("moveButsMovie", kFlingAfter, [this] { moveButsMovie(); });
    if (lerpingGlobal* fx = effects()) fx->setAudioVolumeLerping(kMusicLow, kMusicDown);
    setHitTesting(minimizeSelector.get(), false);
}

// Throws the butterflies up and to the left with one push each. The animator is switched off first
// so that it does not compete with the physics body for the movement, and the first child's
// collider goes off as well; createRandomFlowers had only switched off the one on the copy itself.
void GardenLogic::moveButsMovie() {
    forEachCopy(parentGetBut.get(), butterflyTemplateName, [](Transform& copy) {
        GameObject& b = copy.gameObject();
        if (auto* a = b.getComponentInChildren<engine::Animator>(true)) a->setEnabled(false);
        if (Transform* first = copy.getChild(0))
            switchOn(first->gameObject().getComponent<engine::Collider2D>(), false);
        if (auto* body = b.getComponent<engine::Rigidbody2D>()) {
            body->setSimulated(true);
            body->addForce(kFling);
        }
    });
    if (lerpingGlobal* fx = effects()) fx->setAudioVolumeLerping(kMusicVolume, kMusicBack);
}

void GardenLogic::movie2_2() {
    dogPlayLogicS->headReactionGarden();
    sayMovie(kCatLine);
    trigger(catoCar.get(), "out");
    invoke("deleteAllMovieFlowers", kBedGoneAfter, [this] { deleteAllMovieFlowers(); });
    invoke("sayDelay", kOneLeftAfter, [this] { sayDelay(); });
}

// Swaps the show bed for the player's own garden. The flowers are sent off by their "out"
// animation, while the butterflies are destroyed at once. Both show lists are emptied before or by
// the time setAllFlowersFromList puts the real flowers in.
void GardenLogic::deleteAllMovieFlowers() {
    forEachCopy(parentGet.get(), flowerTemplateName, [](Transform& copy) {
        Transform* first = copy.getChild(0);
        auto* a = first ? first->gameObject().getComponent<engine::Animator>() : nullptr;
        if (!a) return;
        // The reset of the garden's showing still waits in an idle flower; it would call it back.
        a->resetTrigger("reset");
        a->setTrigger("out");
    });
    createFlowersMovie.clear();
    forEachCopy(parentGetBut.get(), butterflyTemplateName,
                [this](Transform& copy) { world().destroy(copy.gameObject()); });
    createButsMovie.clear();
    setAllFlowersFromList();
}

void GardenLogic::movie2_1() {
    dogPlayLogicS->headReactionGarden();
    sayMovie(kWhatLine);
}

void GardenLogic::sayDelay() {
    sayMovie(kOneLeftLine);
    invoke("movie3", kFlowerButtonAfter, [this] { movie3(); });
}

// ---- the player's turn ----

void GardenLogic::movie3() {
    sayMovie(kFlowerButtonLine);
    mainBtnLogic->openItemsForHouse(false);
    mainBtnLogic->setButtonsStateForGardenTutorial(true);
    invoke("delayedLerpToFlowerBtn", kHandToButtonAfter, [this] { delayedLerpToFlowerBtn(); });
}

void GardenLogic::delayedLerpToFlowerBtn() {
    pointHand(mainBtnLogic->flowerBtn.get(), "click");
}

void GardenLogic::movie4() {
    // Pressed before the hand got there: it points on, not back.
    cancelInvoke("delayedLerpToFlowerBtn");
    sayMovie(kPickLine);
    invoke("delayedLerpToImageSelector", kHandToShelfAfter, [this] { delayedLerpToImageSelector(); });
}

void GardenLogic::delayedLerpToImageSelector() {
    if (selectItemLogic->itemImage) pointHand(&selectItemLogic->itemImage->gameObject(), "click");
}

// The timer for movie6 starts with the planting line, so the player has 7 s to move the flower
// before the confirm button is opened and pointed at.
void GardenLogic::movie5() {
    cancelInvoke("delayedLerpToImageSelector");
    sayMovie(kPlantLine);
    invoke("movie6", kConfirmAfter, [this] { movie6(); });
    GameObject* flower = firstShownFlower();
    if (!flower) {
        endTutorial(false);
        return;
    }
    pointHand(flower, "moveflower");
}

void GardenLogic::movie6() {
    movie6Started = true;
    sayMovie(kConfirmLine);
    mainBtnLogic->setActionBtnClickable(true);
    pointHand(mainBtnLogic->ActionButton.get(), "click");
}

// Follows the flower with the hand by passing its transform, where pointHand passes a fixed
// position. The attention pulses begun by the last pointHand keep repeating until endTutorial
// cancels them.
void GardenLogic::movie7() {
    movieInProgress = false;
    sayMovie(kHarvestLine);
    mainBtnLogic->setActionBtnClickable(false);
    GameObject* flower = firstShownFlower();
    if (!flower) {
        endTutorial(false);
        return;
    }
    if (lerpingGlobal* fx = effects(); fx)
        fx->startLerpingNewObjectContinous(handHelper_NOFF.get(), handHelper_NOFF->transform().position(),
                                           &flower->transform(), 0, 0, false, kHandFlight);
}

// Gives the first child of the first active flower copy, not the copy itself. forEachCopy visits
// the rest regardless, so the test of found keeps later copies from replacing the first. An active
// copy without children is skipped; null means no flower qualifies, and movie5 and movie7 then end
// the tutorial.
GameObject* GardenLogic::firstShownFlower() {
    GameObject* found = nullptr;
    forEachCopy(parentGet.get(), flowerTemplateName, [&found](Transform& copy) {
        if (!found && copy.gameObject().activeSelf())
            if (Transform* first = copy.getChild(0)) found = &first->gameObject();
    });
    return found;
}

// ---- the hand ----

void GardenLogic::pointHand(GameObject* target, std::string_view trigger) {
    if (!target) return;
    handHelper_NOFF->setActive(true);
    triggerFirstChild(handHelper_NOFF.get(), trigger);
    if (lerpingGlobal* fx = effects())
        fx->startLerpingNewObject(handHelper_NOFF.get(), handHelper_NOFF->transform().position(),
                                  target->transform().position(), 0, 0, kHandFlight);
    showHandAttention();
}

void GardenLogic::showHandAttention() {
    // Pulses must not pile up: each new pointing drops the old series and starts one afresh, first
    // after 0.45 s, then every 3 s.
    cancelInvoke("delayedHandAttention");
    invokeRepeating("delayedHandAttention", kAttentionFirst, kAttentionEvery,
                    [this] { delayedHandAttention(); });
}

void GardenLogic::delayedHandAttention() {
    // Looked up once and kept; while it is not found, each pulse tries again.
    if (!DogSayHolder) DogSayHolder = world().find("DogSayHolder");
    lerpingGlobal* fx = effects();
    // A hidden hand skips the pulse but leaves the series running, so pulses resume once it is
    // shown.
    if (!fx || !DogSayHolder || !handHelper_NOFF->activeInHierarchy()) return;
    fx->showAttentionSfxOffesetStart(1, &DogSayHolder->transform(), &handHelper_NOFF->transform(),
                                     kAttentionFlight, 0, 1, true);
}

// ---- the end ----

void GardenLogic::movieTutorialEnd() {
    endTutorial(true);
}

// With harvested false, the controls are freed in the same way, but the closing line, the dog's
// reaction and the record of a first flower are left out. The analytics event goes out in both
// cases. Clearing movieRunning stops showTutorialGarden from starting the scene again.
void GardenLogic::endTutorial(bool harvested) {
    cancelInvoke("delayedHandAttention");
    movieRunning = false;
    handHelper_NOFF->transform().setLocalScale(engine::Vector3::one());
    if (harvested) sayMovie(kGrowLine);
    setHitTesting(coinsBuy.get(), true);
    mainBtnLogic->movieGardenButtonsUnFreeze();
    mainBtnLogic->setAllButtonsClickable();
    switchHouses->setClickableSwitcher(true);
    switchHouses->setAllButtonsClickable();
    if (harvested) dogReactsToTalkS->sayFirstFlowerHarvest();
    setHitTesting(puzzleButton_NOFF.get(), true);
    if (harvested && randomEventsLogicS) randomEventsLogicS->setHasPickedAtLeastOneFlower();
    if (lerpingGlobal* fx = effects()) fx->setAudioVolumeLerping(0, kMusicOut);
    mainBtnLogic->setButtonsStateForGardenTutorial(false);
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent("GardenTutorialDone", "", 0);
    setSelectorUpDownEnabled(true);
    setHitTesting(minimizeSelector.get(), true);
    switchOn(imgBonusHolder.get(), true);
}

void GardenLogic::sayMovie(int line) {
    dogReactsToTalkS->sayGardenMovie(line);
}

} // namespace paw
