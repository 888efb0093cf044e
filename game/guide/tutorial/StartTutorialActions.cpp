/*
 * Carries out what the tutorial's steps ask for: Zaru's lines and flights, the pointing hand,
 * touch locks, the star row, pet needs and the skip button's place. The effects belong to
 * lerpingGlobal and zaruTalksMain, which are fetched again on each use; when one is absent the
 * action is skipped. A missing scene object is handled more strictly: flyTo, findObjHandHelper,
 * findObjDisImgRay, findObjDisBtn and delayedHand then end the tutorial through
 * onEndTutorialError, so the player is not left on a step that cannot be finished. Showing the
 * hand also starts named timers that keep drawing attention to it while it is visible.
 */
#include "game/guide/tutorial/StartTutorial.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/guide/steps/TutorialSteps.hpp"
#include "game/guide/zaru/starsController.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"

#include <spdlog/spdlog.h>

namespace paw {

using engine::GameObject;
using Need = ReturnInfo::petStats;

namespace {
constexpr float attentionAfter = 1;
constexpr float attentionRepeat = 3;
constexpr float continuousAttentionAfter = 1.5f;
constexpr int careTarget = 47;
constexpr int safetyLimit = 44;
constexpr int safetyValue = 50;

starsController* stars() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    return global ? global->starsControllerS() : nullptr;
}

// Makes the needs panel take up values just written to BetweenScenesSave. A scene without a
// "Stats" object is fine: the values are stored and there is no panel to refresh.
void reloadNeedsPanel(engine::World& world) {
    if (GameObject* panel = world.find("Stats"))
        if (auto* bars = panel->getComponent<statsLogic>()) bars->afterTutorialSetBackStats();
}
} // namespace

// ---- Zaru ----

void StartTutorial::zaruSay(std::string_view text, bool stars) {
    if (zaruTalksMain* guide = zaru()) guide->zaruSaySomething(std::string(text), stars);
}

// When the text table is absent an empty line is still passed on, so Zaru is called either way and
// the stars argument still reaches it.
void StartTutorial::sayLine(int line, bool stars) {
    const auto* texts = guideTexts::extra();
    zaruSay(texts ? texts->newTutorialSayZaru(language, line) : std::string_view(), stars);
}

// The target is looked up before Zaru is, so a missing target ends the tutorial even when there is
// no Zaru to fly.
void StartTutorial::flyTo(std::string_view name, float dx, float dy, float seconds) {
    GameObject* target = need(name);
    if (!target) {
        onEndTutorialError();
        return;
    }
    if (zaruTalksMain* guide = zaru()) guide->goToThisPositionWithOffsetTutorial(target, dx, dy, seconds);
}

void StartTutorial::moveBy(float dx, float dy, float seconds) {
    if (zaruTalksMain* guide = zaru()) guide->moveRelativeFromCurrentPositionTutorial(dx, dy, seconds);
}

void StartTutorial::owlTrigger(std::string_view trigger) {
    if (zaruTalksMain* guide = zaru()) guide->zaruAnimySetTrigger(trigger);
}

// ---- the hand ----

// The screens' canvases cover every world sprite, so the hand shows on Zaru's canvas, above them, at a
// mark standing where the target plus the offset is on the screen.
GameObject* StartTutorial::handMark(GameObject* target, float dx, float dy) {
    lerpingGlobal* global = lerpingGlobal::Instance();
    GameObject* zaruCanvas = global ? global->zaruMainObject.get() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!target || !zaruCanvas || !camera) return nullptr;
    // One mark is made on first use and moved for every later target, so a new hand also moves the
    // mark that an earlier hand was given.
    if (!handMark_) handMark_ = &world().createUIObject("tutorialHandMark", &zaruCanvas->transform());
    // The offset is added before the projection, so dx and dy are world units, not pixels. The
    // mark is placed once per call and does not follow a target that moves later.
    const engine::Vector3 at = zaruTalksMain::worldPointOf(*target) + engine::Vector3{dx, dy, 0};
    const engine::Vector3 screen = camera->worldToScreenPoint(at);
    handMark_->transform().setPosition({screen.x, screen.y, 0});
    return handMark_.get();
}

// With a mark, the offsets passed on are 0, 0 because handMark has already added them; passing
// them again would shift the hand twice. Without a mark the hand is shown at the target itself and
// the helper gets the offsets.
void StartTutorial::objHandHelper(GameObject* target, float lifeSpan, float dx, float dy, bool flip) {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!global) return;
    if (GameObject* mark = handMark(target, dx, dy))
        global->showHandHelperIn(global->zaruMainObject.get(), mark, true, lifeSpan, flip, true, 0, 0);
    else
        global->showHandHelperIn(nullptr, target, false, lifeSpan, flip, true, dx, dy);
    // Restarts the wait, so quick successive hands give one reminder, timed from the last. With
    // attentionAfter 1 and attentionRepeat 3, the effect plays about 1, 4 and 7 seconds after the
    // hand appears, for as long as it stays active.
    cancelInvoke("showHandAttentionToZaru");
    invoke("showHandAttentionToZaru", attentionAfter, [this] { showHandAttentionToZaru(); });
}

void StartTutorial::findObjHandHelper(std::string_view name, float lifeSpan, float dx, float dy, bool flip) {
    GameObject* target = need(name);
    if (!target) {
        onEndTutorialError();
        return;
    }
    objHandHelper(target, lifeSpan, dx, dy, flip);
}

// Unlike objHandHelper, this passes the target's own transform along and uses no mark. A null
// target is ignored here and does not end the tutorial.
void StartTutorial::ObjHandHelperCont(GameObject* target, float dx, float dy) {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!global || !target) return;
    global->showHandHelperInContinous(nullptr, target, false, 0, false, true, dx, dy, false,
                                      &target->transform());
    // Shares its timer name with objHandHelper, so whichever hand was asked for last decides when
    // the reminders begin.
    cancelInvoke("showHandAttentionToZaru");
    invoke("showHandAttentionToZaru", continuousAttentionAfter, [this] { showHandAttentionToZaru(); });
}

// The attention timers need no cancelling here: repeatShowHandToZaru checks the hand on each turn
// and stops itself once it is inactive.
void StartTutorial::hideHand() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
}

void StartTutorial::showHandAttentionToZaru() {
    // A repeater left from an earlier hand would otherwise run beside the new one and double the
    // effect. The first turn comes at once, since the start delay is 0.
    cancelInvoke("repeatShowHandToZaru");
    invokeRepeating("repeatShowHandToZaru", 0, attentionRepeat, [this] { repeatShowHandToZaru(); });
}

void StartTutorial::repeatShowHandToZaru() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!global || !global->handHelper || !global->handHelper->activeInHierarchy()) {
        cancelInvoke("repeatShowHandToZaru");
        return;
    }
    if (engine::Transform* owl = global->getZaruTransform())
        global->showAttentionSfx(1, owl, &global->handHelper->transform(), 1, true);
}

void StartTutorial::showAttentionZaruToObject(GameObject* target) {
    lerpingGlobal* global = lerpingGlobal::Instance();
    engine::Transform* owl = global ? global->getZaruTransform() : nullptr;
    if (owl && target) global->showAttentionSfx(1, owl, &target->transform(), 1, true);
}

// A name that is not found is passed on as null and simply shows nothing; this effect is
// decoration, so it does not end the tutorial.
void StartTutorial::showAttentionZaruToFindObject(std::string_view name) {
    showAttentionZaruToObject(need(name));
}

// ---- touches ----

void StartTutorial::ObjDisImgRay(GameObject* target, bool on) {
    if (!target) return;
    if (auto* image = target->getComponent<engine::Image>()) image->setRaycastTarget(on);
}

void StartTutorial::findObjDisImgRay(std::string_view name, bool on) {
    GameObject* target = need(name);
    if (!target) {
        onEndTutorialError();
        return;
    }
    ObjDisImgRay(target, on);
}

// A missing object and an object without a Button both count as an error, whereas findObjDisImgRay
// accepts an object that has no Image.
void StartTutorial::findObjDisBtn(std::string_view name, bool on) {
    GameObject* target = need(name);
    auto* button = target ? target->getComponent<engine::Button>() : nullptr;
    if (!button) {
        onEndTutorialError();
        return;
    }
    button->setEnabled(on);
}

// ---- stars and stock ----

void StartTutorial::oneStar(int coins) {
    if (starsController* row = stars()) row->countUpStars(coins);
}

void StartTutorial::starsRowAtZaru(int count, float scale) {
    starsController* row = stars();
    zaruTalksMain* guide = zaru();
    if (!row || !guide) return;
    // The scale is multiplied by Zaru's canvas unit so that the row keeps its proportion to that
    // canvas. The row is then parented to the text's transform, when there is one, and so moves
    // with it.
    row->setStarsModeTutorial(count, scale * guide->canvasUnit(), guide->getPosForStars(), false, false);
    if (guide->textAnimy) row->setStarsParent(&guide->textAnimy->transform());
}

void StartTutorial::starsRowInPlace(int count) {
    if (starsController* row = stars()) row->setStarsModeTutorial(count, 1, {}, true, false);
}

// Sets the row up at Zaru first and hides it afterwards, so it already has its three stars, scale
// and parent when it is shown later.
void StartTutorial::delayedStarSet() {
    constexpr float tutorialScale = 0.5f;
    starsRowAtZaru(3, tutorialScale);
    if (starsController* row = stars()) row->disableStarsObject();
}

void StartTutorial::setStockIfNoMinQuantity(int item, int min) {
    const int stock = ReturnInfo::itemStockGetStatic(item);
    if (stock < min) ReturnInfo::itemStockSetStatic(item, min - stock);
}

// ---- the delayed hand ----

void StartTutorial::delayedHand(const std::string& name, float xChange, float yChange) {
    // A name is tried as a scripted hand action first, and only otherwise as the name of an object
    // to point at. An action with the same name as an object therefore wins.
    if (const TutorialHandAction* action = TutorialSteps::findHandAction(name)) {
        // All needed objects are checked before the action runs, so an action never stops halfway
        // with part of its effects done.
        for (const std::string& needed : action->needs)
            if (!need(needed)) {
                onEndTutorialError();
                return;
            }
        if (action->actions) action->actions(*this);
        return;
    }
    GameObject* target = need(name);
    if (!target) {
        // The step is copied before the tutorial is ended, so the event names the step that failed
        // whatever the ending does to position.
        const int step = position;
        onEndTutorialError();
        if (CloudGet* cloud = CloudGet::instance)
            cloud->sendAnalyticsEvent("TutorialErrorElseHandHelper" + std::to_string(step), "", 0);
        return;
    }
    objHandHelper(target, 0, xChange, yChange);
}

void StartTutorial::delayedShowHandHelper(std::string name, float wait, float xChange, float yChange) {
    // Named by its arguments, so that the same hand asked for again replaces the pending one.
    const std::string timer = "delayedShowHandHelper|" + name + "|" + std::to_string(wait) + "|" +
                              std::to_string(xChange) + "|" + std::to_string(yChange);
    // Only an identical request is replaced. The same name with waits of 1 and 2 gives two
    // different timer names, and both hands are shown in turn.
    cancelInvoke(timer);
    invoke(timer, wait,
           [this, name = std::move(name), xChange, yChange] { delayedHand(name, xChange, yChange); });
}

// ---- the skip button ----

void StartTutorial::skipBtnPosition(int anchor, float x, float y) {
    zaruTalksMain* guide = zaru();
    if (!guide) return;
    auto* rect = guide->skipTutorialBtnReferenceGet().getComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 anchors[] = {{1, 0}, {0, 0}, {0, 1}};
    // Anchors count from 1: 1 gives (1, 0), 2 gives (0, 0) and 3 gives (0, 1). Any other value
    // keeps the present anchors and only moves the button. Minimum and maximum are set alike,
    // which pins the button to a point and does not stretch it.
    if (anchor >= 1 && anchor <= 3) {
        rect->setAnchorMin(anchors[anchor - 1]);
        rect->setAnchorMax(anchors[anchor - 1]);
    }
    rect->setAnchoredPosition({x, y});
}

// ---- needs ----

void StartTutorial::setStatsForTutorial() {
    ReturnInfo* info = ReturnInfo::Instance();
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!info || !carried) return;
    // The first entry of an item's stats is taken as what one use adds. If item 40 gave 10, water
    // would start at 47 - 3 * 10 = 17, and three uses would bring it to 47. Changing an item's
    // stats moves the start value with it.
    auto first = [info](int item) { return info->getItemsStats(item)[0]; };
    auto set = [carried](Need need, int value) { carried->setPetStatSolo(static_cast<int>(need), value); };
    // The care the tutorial teaches then lifts each need to exactly 47.
    set(Need::Water, careTarget - 3 * first(40));
    set(Need::Food, careTarget - (first(81) + first(100) + first(61)));
    set(Need::Health, careTarget - 3 * first(180));
    set(Need::Hygiene, careTarget - 3 * first(160));
    set(Need::Fun, 35);
    reloadNeedsPanel(world());
}

void StartTutorial::safetyStatsDo() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    for (Need need : {Need::Water, Need::Food, Need::Health, Need::Hygiene, Need::Fun}) {
        const int id = static_cast<int>(need);
        // The limit is inclusive: a need at 44 is raised to 50, while one at 45 is left alone.
        // Needs are never lowered here.
        if (carried->getStatPetValue(id) <= safetyLimit) carried->setPetStatSolo(id, safetyValue);
    }
    reloadNeedsPanel(world());
}

} // namespace paw
