/*
 * Flies an owl about the screen and keeps him and his speech bubble off what the player must press
 * or read. The goTo methods note the step's target and start a flight through lerpingGlobal; each
 * lateUpdate sizes the bubble to its words and then settles the pair. While he flies, the bubble
 * is just kept on the screen; at rest his place becomes perch_, and BubblePlacement chooses shifts
 * from there. The choice stands until the perch, words, bubble size or screen change, or changed
 * obstacles lie under them. Exits may end in a timed switch-off, which a new request cancels.
 */
#include "game/guide/zaru/zaruTalksMain.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/EventSystem.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/core/effects/lerpObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/guide/zaru/starsController.hpp"
#include "platform/window/LabelMeasure.hpp"

#include <algorithm>
#include <cmath>

namespace paw {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr int homeScene = 3;
constexpr float comeToCenterTime = 2;
constexpr float forceDisableDelay = 0.5f;
constexpr float sayVolume = 0.6f;
constexpr float starsBelowBubble = 0.8f;
} // namespace

// Both are defaulted here, after LabelMeasure.hpp is included, so that words_ can be destroyed
// with its full type known.
zaruTalksMain::zaruTalksMain() = default;
zaruTalksMain::~zaruTalksMain() = default;

void zaruTalksMain::onEnable() {
    // Drops a switch-off still pending from an earlier exit, which would otherwise hide him just
    // after he comes back.
    cancelInvoke(disableTimer);
    zaruSetCameraSafety();
}

void zaruTalksMain::lateUpdate() {
    // The size comes first, because settle measures the panel on the screen and tries the shapes
    // worked out here.
    fitBubble();
    settle();
}

// ---- speech and look ----

void zaruTalksMain::fitBubble() {
    // Room round the words, the narrowest a bubble gets and the width it wraps to where a wide one
    // fits nowhere, in the bubble's units.
    constexpr float margin = 16;
    constexpr float narrowest = 200;
    constexpr float narrow = 320;
    engine::RectTransform* panel = textZaruSay ? textZaruSay->gameObject().rectTransform() : nullptr;
    const engine::Canvas* root = panel ? engine::Canvas::rootOf(textZaruSay->gameObject()) : nullptr;
    // fitted_ holds the words last measured, so an unchanged text is not laid out again each
    // frame. A hidden bubble is left until it shows.
    if (!root || !textZaruSay->gameObject().activeInHierarchy() || textZaruSay->text() == fitted_) return;
    fitted_ = textZaruSay->text();
    const float scale = engine::DrawOrder::pixelsPerUnit(*panel, *root);
    if (scale <= 0) return;
    if (!words_) words_ = std::make_unique<platform::LabelMeasure>();
    // Laid out at a width, the longest line and the lines' height give the panel's size.
    const auto shape = [&](float width) {
        // Words are measured in pixels, while the panel is sized in its own units, so the margins
        // come off before scaling and go back on after dividing. At scale 2 the narrow width
        // leaves (320 - 32) * 2 = 576 pixels for a line; if the longest takes 400, the panel is
        // 400 / 2 + 32 = 232 wide.
        const engine::Vector2 needs = words_->need(*textZaruSay, {(width - 2 * margin) * scale, 0}, scale);
        return engine::Vector2{std::max(narrowest, needs.x / scale + 2 * margin),
                               needs.y / scale + 2 * margin};
    };
    // Both shapes are kept for choosePlaces to try, the wide one first; until it runs the panel
    // wears the wide one.
    shapes_ = {shape(bubbleWidest), shape(narrow)};
    panel->setSizeDelta(shapes_[0]);
}

// The bubble's drawn parts (its panel, and the stars row when shown), in screen pixels.
std::optional<engine::Rect> zaruTalksMain::bubbleScreenRect() const {
    // Stays empty when nothing is drawn, so callers test the result. textAnimy is used here
    // without a test: the calls come by way of settle, which has made it.
    std::optional<engine::Rect> all;
    for (const engine::Graphic* part : textAnimy->gameObject().getComponentsInChildren<engine::Graphic>()) {
        const std::optional<engine::Rect> r = engine::DrawOrder::screenRectOf(part->gameObject());
        // A part that is switched off or has no area would stretch the rectangle over room where
        // nothing shows.
        if (!part->enabled() || !r || r->width <= 0 || r->height <= 0) continue;
        if (!all) {
            all = r;
            continue;
        }
        const float x = std::min(all->x, r->x), y = std::min(all->y, r->y);
        all = engine::Rect{x, y, std::max(all->xMax(), r->xMax()) - x, std::max(all->yMax(), r->yMax()) - y};
    }
    return all;
}

// What a player may need to press or read, Zaru aside; the step's target counts most. A button
// under a window drawn after it is out of the player's reach until the window goes.
std::vector<BubblePlacement::Obstacle> zaruTalksMain::bubbleObstacles() {
    constexpr float targetWeight = 10;
    constexpr float frontWeight = 3;
    // The share of a button the layout rules let something drawn over it hide.
    constexpr float buttonTolerated = 0.2f;
    // A shown sheet taking presses over this big a share of the screen is a window.
    constexpr float windowShare = 0.25f;
    const float screenArea =
        static_cast<float>(engine::Screen::width()) * static_cast<float>(engine::Screen::height());
    struct Found {
        const GameObject* object;
        BubblePlacement::Obstacle obstacle;
        bool window, counts, words;
    };
    // Kept in the order of drawing, back to front. The search for the front window from the end
    // and the test for windows drawn over a button both depend on it.
    std::vector<Found> found;
    for (const GameObject* object : engine::DrawOrder::objects(world())) {
        if (object->transform().isChildOf(zaruCharacter->transform())) continue;
        const auto* selectable = object->getComponent<engine::Selectable>();
        const auto* graphic = object->getComponent<engine::Graphic>();
        const auto* text = object->getComponent<engine::Text>();
        const bool touches = graphic && graphic->enabled() && graphic->raycastTarget() &&
                             engine::EventSystem::canReceive(*object);
        const bool pressable = selectable && selectable->interactable() && touches;
        const bool words = text && text->enabled() && !text->text().empty();
        // What lies inside the target counts as the target too, so the words on a button he points
        // at weigh as much as the button.
        const bool target = bubbleTarget_ && object->transform().isChildOf(bubbleTarget_->transform());
        const std::optional<engine::Rect> r = engine::DrawOrder::screenRectOf(*object);
        if (!r) continue;
        // On a screen of 1080 by 1920 pixels, big starts at 518400 square pixels.
        const bool big = r->width * r->height >= windowShare * screenArea;
        // A fully transparent sheet may catch presses over the whole screen, but the player sees
        // through it, so it is not taken for a window.
        const bool window = touches && graphic->color().a > 0 && big;
        // A window the step points at is kept in view through what is on it, not as a whole.
        const bool counts = pressable || words || (target && !big);
        // A window that does not count itself is still gathered, because the second pass needs it
        // to find the front window and the buttons beneath. Its counts flag keeps it out of the
        // result.
        if (counts || window)
            found.push_back({object,
                             {*r, words ? 0 : buttonTolerated, target ? targetWeight : 1},
                             window,
                             counts,
                             words});
    }
    // The window in front is where the player acts now: what is on it counts more than the rest.
    const auto front = std::find_if(found.rbegin(), found.rend(), [](const Found& f) { return f.window; });
    std::vector<BubblePlacement::Obstacle> obstacles;
    for (size_t i = 0; i < found.size(); ++i) {
        Found& f = found[i];
        if (front != found.rend() && f.object->transform().isChildOf(front->object->transform()))
            f.obstacle.weight = frontWeight;
        // Neither may hold the other, or a window would put its own buttons out of reach. The
        // share covered must pass a fifth: a window over 15 pixels of a button 100 wide, at full
        // height, leaves it in reach, and one over 30 does not. It is asked of later entries,
        // since those are drawn on top.
        const auto under = [&](const Found& w) {
            const engine::Transform& a = f.object->transform();
            const engine::Transform& b = w.object->transform();
            return w.window && !a.isChildOf(b) && !b.isChildOf(a) &&
                   BubblePlacement::shareUnder(f.obstacle.rect, w.obstacle.rect) > buttonTolerated;
        };
        // Words stay in sight through a window's gaps; only a button is out of reach under one.
        const bool underWindow =
            !f.words && std::any_of(found.begin() + static_cast<long>(i) + 1, found.end(), under);
        if (f.counts && !underWindow) obstacles.push_back(f.obstacle);
    }
    return obstacles;
}

void zaruTalksMain::settle() {
    auto* bubble = textAnimy ? textAnimy->gameObject().getComponent<engine::RectTransform>() : nullptr;
    // Off an overlay canvas the owl's position is not in screen pixels and the rectangles below
    // could not be compared with it, so nothing is placed there.
    if (!bubble || !zaruCharacter || !onOverlay() || !zaruCharacter->activeInHierarchy()) return;
    // Taken once, before placeBubble first moves the bubble, because the later offsets are all
    // counted from this place.
    if (!bubbleHome_) bubbleHome_ = bubble->anchoredPosition();
    const Vector3 scale = bubble->parent() ? bubble->parent()->lossyScale() : Vector3::one();
    // Pixel shifts are divided by this scale to get the parent's units, so it must not be zero.
    if (scale.x == 0 || scale.y == 0) return;
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    engine::Transform& owl = zaruCharacter->transform();
    // With perch_ cleared during the flight, the first frame at rest takes the place he landed on
    // as the new perch.
    if (!flights().empty()) {
        // In flight the bubble keeps its side and only stays on the screen.
        perch_.reset();
        placeBubble(*bubble, scale, screen);
        return;
    }
    // Half a pixel of slack for comparing with settledAt_, which is where the last pass left him,
    // sidestep included. With the perch at x 300 and a sidestep of 40 he is expected at 340: found
    // there, he keeps the perch at 300; found at 500, he has been moved and the perch becomes 500.
    constexpr float samePlace = 0.5f;
    const Vector3 was = owl.position();
    // Arrived, or put somewhere else by a step without a flight.
    if (!perch_ || std::abs(was.x - settledAt_.x) > samePlace || std::abs(was.y - settledAt_.y) > samePlace)
        perch_ = was;
    std::vector<BubblePlacement::Obstacle> obstacles = bubbleObstacles();
    const bool underChanged = obstacles != under_;
    if (underChanged) under_ = std::move(obstacles);
    const std::optional<engine::Rect> placed =
        bubble->gameObject().activeInHierarchy() ? bubbleScreenRect() : std::nullopt;
    const std::optional<engine::Rect> now = engine::DrawOrder::screenRectOf(*zaruCharacter);
    if (!now) return;
    // What the choice depends on, compared with the one it was last made for. A hidden bubble has
    // size zero, so showing it brings a new choice.
    const BubbleSpot spot{*perch_,
                          placed ? engine::Vector2{placed->width, placed->height} : engine::Vector2{}, screen,
                          textZaruSay ? textZaruSay->text() : ""};
    // Being over something is not enough: the obstacles must also have changed since the last
    // pass. On a crowded screen even the best place may hide a little, and the search would
    // otherwise run each frame.
    const bool hides = underChanged && (BubblePlacement::hides(*now, under_) > 0 ||
                                        (placed && BubblePlacement::hides(*placed, under_) > 0));
    // Chosen again when he says something new, the bubble changes shape or something comes under them.
    if (spot != placedFor_ || hides) {
        // From where his step put him, with the bubble at its first place, so neither wanders off.
        const engine::Vector2 back{perch_->x - was.x, perch_->y - was.y};
        const engine::Rect given{now->x + back.x, now->y + back.y, now->width, now->height};
        const BubblePlacement::Places at = choosePlaces(*bubble, given, back, placed.has_value(), screen);
        // Set from the perch and not from where he stands, so shifts from one choice to the next
        // do not add up.
        owl.setPosition({perch_->x + at.owl.x, perch_->y + at.owl.y, perch_->z});
        // The shift is in pixels and the offset in the parent's units: 30 pixels at scale 1.5 make
        // 20.
        bubbleOffset_ = {at.bubble.x / scale.x, at.bubble.y / scale.y};
        // Measured again because choosePlaces may have changed the panel's shape. Keeping the old
        // size would make the next frame's spot differ and start the search over.
        const std::optional<engine::Rect> chosen = placed ? bubbleScreenRect() : std::nullopt;
        placedFor_ =
            BubbleSpot{*perch_, chosen ? engine::Vector2{chosen->width, chosen->height} : engine::Vector2{},
                       screen, spot.said};
    }
    settledAt_ = owl.position();
    // Done each frame and not just after a new choice, so the bubble stays on the screen when its
    // size or the animation moves its edges.
    placeBubble(*bubble, scale, screen);
}

BubblePlacement::Places zaruTalksMain::choosePlaces(engine::RectTransform& bubble, const engine::Rect& owl,
                                                    engine::Vector2 back, bool shown,
                                                    const engine::Rect& screen) {
    // A hidden bubble takes no room.
    if (!shown) return BubblePlacement::place(owl, {}, screen, under_);
    engine::RectTransform* panel = textZaruSay ? textZaruSay->gameObject().rectTransform() : nullptr;
    BubblePlacement::Places best;
    std::optional<engine::Vector2> bestShape;
    // The wide bubble unless the narrow one hides less.
    for (const engine::Vector2 shape : shapes_) {
        // Short words can give the same shape at both widths, and the second try is then skipped.
        // Without a panel nothing is tried and best keeps its defaults.
        if (!panel || shape == bestShape) continue;
        // Each shape is really put on and laid out, since its rectangle is read back from the
        // screen. The bubble goes to its home place first, or the last choice's offset would be
        // counted in.
        panel->setSizeDelta(shape);
        if (textbg) textbg->layout();
        bubble.setAnchoredPosition(*bubbleHome_);
        const std::optional<engine::Rect> r = bubbleScreenRect();
        if (!r) continue;
        // The bubble rides with the owl, so it is carried back to the perch by the same amount
        // before the search.
        const BubblePlacement::Places at =
            BubblePlacement::place(owl, {r->x + back.x, r->y + back.y, r->width, r->height}, screen, under_);
        // Strictly less, so a tie keeps the wide shape.
        if (!bestShape || at.cost < best.cost) {
            best = at;
            bestShape = shape;
        }
        if (best.cost == 0) break;
    }
    // The loop leaves the panel in the last shape it tried, so an earlier winner has to be put
    // back. A bestShape is set only after panel was found, which makes panel usable here.
    if (bestShape && *bestShape != panel->sizeDelta()) {
        panel->setSizeDelta(*bestShape);
        if (textbg) textbg->layout();
    }
    return best;
}

void zaruTalksMain::placeBubble(engine::RectTransform& bubble, Vector3 scale, const engine::Rect& screen) {
    if (!bubble.gameObject().activeInHierarchy()) return;
    const engine::Vector2 at{bubbleHome_->x + bubbleOffset_.x, bubbleHome_->y + bubbleOffset_.y};
    // Moved to the wanted place before measuring, because the push onto the screen is worked out
    // from the rectangle found there. On a screen 1080 wide, a right edge at 1100 gives -20
    // pixels, or -10 units at scale 2. bubbleOffset_ itself is not changed, so the push does not
    // grow from frame to frame.
    bubble.setAnchoredPosition(at);
    if (const std::optional<engine::Rect> now = bubbleScreenRect()) {
        const engine::Vector2 in = BubblePlacement::intoScreen(*now, screen);
        bubble.setAnchoredPosition({at.x + in.x / scale.x, at.y + in.y / scale.y});
    }
}

void zaruTalksMain::zaruSaySomething(const std::string& say, bool starsSet) {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx("owlybrrrr", sayVolume);
    // The panel is not resized here; fitBubble sees the changed text at the next lateUpdate.
    if (textZaruSay) textZaruSay->setText(say);
    if (textAnimy) textAnimy->setTrigger("say");
    setTextBottomForStars(starsSet);
}

void zaruTalksMain::setTextBottomForStars(bool starsArePresent) {
    if (textbg) {
        engine::LayoutGroup::Padding padding = textbg->padding();
        // Stars need room below the words only, so the top padding is left as it is; without stars
        // both are set back.
        if (starsArePresent) {
            padding.bottom = starsBottomPadding;
        } else {
            padding.top = plainTopPadding;
            padding.bottom = plainBottomPadding;
        }
        textbg->setPadding(padding);
    }
    // The row follows the padding, but not in step when hiding: forceShowHideStars shows it at
    // once and hides it after a delay.
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        if (starsController* stars = global->starsControllerS()) stars->forceShowHideStars(starsArePresent);
}

Vector3 zaruTalksMain::getPosForStars() const {
    if (!textAnimy) return {};
    // The drop below the bubble is in world units, so the point goes to the world, down, and back.
    // Taken straight off an overlay position, it would be less than one pixel.
    const Vector3 position = fromCanvas(textAnimy->transform().position());
    return toCanvas({position.x, position.y - starsBelowBubble, 0});
}

float zaruTalksMain::canvasUnit() const {
    // Subtracting the origin leaves the length of one world unit along x: if 0 falls on pixel 540
    // and 1 on pixel 636, the answer is 96. Off an overlay it is 1.
    return toCanvas({1, 0, 0}).x - toCanvas({}).x;
}

void zaruTalksMain::zaruShowHideText(bool show) {
    if (textAnimy) textAnimy->gameObject().setActive(show);
}

void zaruTalksMain::zaruAnimySetTrigger(std::string_view trigger) {
    if (zaruAnimy) zaruAnimy->setTrigger(trigger);
}

// ---- flights ----

Vector3 zaruTalksMain::givenPlace() const {
    // At rest he may stand aside to uncover something, so the perch is the place his step gave
    // him. settle clears the perch only at its next pass, so a flight just begun has to be tested
    // for here.
    if (perch_ && flights().empty()) return *perch_;
    return zaruCharacter ? zaruCharacter->transform().position() : Vector3{};
}

bool zaruTalksMain::onOverlay() const {
    // The camera is part of the test because toCanvas and fromCanvas use it without one of their
    // own.
    return zaruCanvas && zaruCanvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay &&
           engine::Camera::main();
}

// Zaru thinks in world units; on an overlay canvas the owl sits in screen pixels.
Vector3 zaruTalksMain::toCanvas(Vector3 world) const {
    if (!onOverlay()) return world;
    const Vector3 screen = engine::Camera::main()->worldToScreenPoint(world);
    return {screen.x, screen.y, 0};
}

Vector3 zaruTalksMain::fromCanvas(Vector3 position) const {
    if (!onOverlay()) return position;
    const Vector3 world = engine::Camera::main()->screenToWorldPoint({position.x, position.y, 0});
    return {world.x, world.y, 0};
}

Vector3 zaruTalksMain::characterPosition() const {
    return zaruCharacter ? fromCanvas(zaruCharacter->transform().position()) : Vector3{};
}

// Both ends are given in world units and converted here, so callers must not convert them first.
void zaruTalksMain::flyCharacter(Vector3 from, Vector3 to, float time) {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!global || !zaruCharacter) return;
    // A new flight replaces the one under way, so an exit cannot carry Zaru off after it.
    for (lerpObject* motion : flights())
        world().destroy(motion->gameObject());
    global->startLerpingNewObject(zaruCharacter.get(), toCanvas(from), toCanvas(to), 0, 0, time);
}

std::vector<lerpObject*> zaruTalksMain::flights() const {
    std::vector<lerpObject*> moving;
    // Looks through the service's motion objects instead of keeping a flag, so a flight that was
    // started elsewhere for the same owl is found as well.
    if (lerpingGlobal* global = lerpingGlobal::Instance(); global && zaruCharacter)
        for (lerpObject* motion : global->gameObject().getComponentsInChildren<lerpObject>(true))
            if (motion->objectToMove.get() == zaruCharacter.get()) moving.push_back(motion);
    return moving;
}

void zaruTalksMain::activation() {
    // The same steps as in onEnable, repeated for when the object is already active and switching
    // it on changes nothing.
    cancelInvoke(disableTimer);
    zaruSetCameraSafety();
    gameObject().setActive(true);
}

Vector3 zaruTalksMain::worldPointOf(const GameObject& target) {
    const Vector3 p = target.transform().position();
    engine::Canvas* canvas = engine::Canvas::rootOf(target);
    engine::Camera* camera = engine::Camera::main();
    if (!canvas || canvas->renderMode() != engine::Canvas::RenderMode::ScreenSpaceOverlay || !camera)
        return p;
    // An overlay target is placed in pixels and needs a depth to become a world point. Minus the
    // camera's z is its distance from the plane z = 0: a camera at z -10 asks for a point 10 in
    // front of it.
    return camera->screenToWorldPoint({p.x, p.y, -camera->transform().position().z});
}

void zaruTalksMain::goToThisPositionWithOffset(GameObject* target, float offsetX, float offsetY, float time) {
    cancelInvoke(disableTimer);
    if (!target) return;
    // Kept after the flight, as bubbleObstacles gives this object and what is inside it the
    // target's weight.
    bubbleTarget_ = target;
    const Vector3 end = worldPointOf(*target);
    flyCharacter(characterPosition(), {end.x + offsetX, end.y + offsetY, end.z}, time);
}

void zaruTalksMain::goToThisPositionWithOffsetTutorial(GameObject* target, float offsetX, float offsetY,
                                                       float time) {
    // Comes before the target is tested, so he is switched on even when there is nowhere to fly.
    activation();
    goToThisPositionWithOffset(target, offsetX, offsetY, time);
}

// Leaves bubbleTarget_ alone, so goToThisUiObjectWithExtraXY can set it and then fly through here.
void zaruTalksMain::goToThisPositionVector(float x, float y, float z, float time) {
    cancelInvoke(disableTimer);
    flyCharacter(characterPosition(), {x, y, z}, time);
}

void zaruTalksMain::goToThisUiObject(GameObject* ui, int positionA, int positionB) {
    constexpr float uiFlight = 0.35f;
    goToThisUiObjectWithExtraXY(ui, positionA, positionB, 0, 0, uiFlight);
}

void zaruTalksMain::goToThisUiObjectWithExtraXY(GameObject* ui, int positionA, int positionB, float extraX,
                                                float extraY, float time) {
    cancelInvoke(disableTimer);
    lerpingGlobal* global = lerpingGlobal::Instance();
    auto* rect = ui ? ui->getComponent<engine::RectTransform>() : nullptr;
    if (!global || !rect || !zaruCanvas) return;
    bubbleTarget_ = ui;
    // The two position numbers are cast as they come, so callers must pass values of uiPositions.
    const Vector3 end =
        global->convertUiToWorldValues(*zaruCanvas, *rect, static_cast<lerpingGlobal::uiPositions>(positionA),
                                       static_cast<lerpingGlobal::uiPositions>(positionB), extraX, extraY);
    goToThisPositionVector(end.x, end.y, end.z, time);
}

void zaruTalksMain::goToThisUiObjectWithExtraXYtutorial(GameObject* ui, int positionA, int positionB,
                                                        float extraX, float extraY, float time) {
    activation();
    goToThisUiObjectWithExtraXY(ui, positionA, positionB, extraX, extraY, time);
}

void zaruTalksMain::moveRelativeFromCurrentPositionTutorial(float relativeX, float relativeY, float time) {
    activation();
    const Vector3 from = characterPosition();
    flyCharacter(from, {from.x + relativeX, from.y + relativeY, from.z}, time);
}

void zaruTalksMain::goToThisPosition(GameObject* target, float offsetX, float offsetY, float time) {
    cancelInvoke(disableTimer);
    if (!target || !zaruCharacter) return;
    bubbleTarget_ = target;
    // Taken as it stands, without worldPointOf, so the target's position has to be in world units
    // already.
    const Vector3 end = target->transform().position();
    // From the owl's own place, as the guide's older flights did.
    flyCharacter(fromCanvas(zaruCharacter->transform().localPosition()),
                 {end.x + offsetX, end.y + offsetY, end.z}, time);
}

void zaruTalksMain::goToThisPositionTutorial(GameObject* target, float offsetX, float offsetY, float time) {
    activation();
    goToThisPosition(target, offsetX, offsetY, time);
}

void zaruTalksMain::findObjZaruGoToPosition(std::string_view objectName, float offsetX, float offsetY,
                                            float time) {
    // When no object has this name nothing happens at all, not even the activation.
    if (GameObject* target = world().find(objectName))
        goToThisPositionWithOffsetTutorial(target, offsetX, offsetY, time);
}

void zaruTalksMain::zaruComeToCenter() {
    cancelInvoke(disableTimer);
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!global || !zaruCharacter) return;
    // The goal is the parent's origin in local coordinates, so neither end passes through
    // toCanvas.
    global->startLerpingNewObjectLocalPosition(
        zaruCharacter.get(), zaruCharacter->transform().localPosition(), {}, 0, 0, comeToCenterTime);
}

void zaruTalksMain::zaruGoOut() {
    cancelInvoke(disableTimer);
    // zaruOutSpeed is passed as the flight's time, so a larger value makes him leave more slowly.
    // The object itself stays active after this exit.
    flyCharacter(characterPosition(), zaruMoveOutOfScreen, zaruOutSpeed);
}

void zaruTalksMain::zaruGoOutAndDisable() {
    if (!zaruCharacter) return;
    flyCharacter(characterPosition(), zaruMoveOutOfScreen, zaruOutSpeed);
    // Cancelled before it is set, so two exits in a row leave one timer. It runs as long as the
    // flight, and the object is switched off as he reaches the far end.
    cancelInvoke(disableTimer);
    invoke(std::string(disableTimer), zaruOutSpeed, [this] { disableObject(); });
}

// ---- show, hide and reset ----

void zaruTalksMain::zaruSetCameraSafety() {
    // A camera that is already set is kept. In the home scene, if the overlay camera is not found,
    // the canvas stays without one and the next activation looks again.
    if (!zaruCanvas || zaruCanvas->worldCamera()) return;
    if (GameManager::getCurrentScene() == homeScene) {
        if (GameObject* overlay = world().find(effectNames::overlayCamera))
            zaruCanvas->setWorldCamera(overlay->getComponent<engine::Camera>());
        return;
    }
    zaruCanvas->setWorldCamera(engine::Camera::main());
}

void zaruTalksMain::zaruForceDisable() {
    // Asking again restarts the delay. What goes off in the end is the canvas's object, and
    // zaruCancelInvokesResetOnBegin can still call it off before then.
    cancelInvoke("delayedForceDisable");
    invoke("delayedForceDisable", forceDisableDelay, [this] { delayedForceDisable(); });
}

void zaruTalksMain::delayedForceDisable() {
    if (zaruCanvas && zaruCanvas->gameObject().activeSelf()) zaruCanvas->gameObject().setActive(false);
}

void zaruTalksMain::zaruCancelInvokesResetOnBegin() {
    // An exit trigger left set could send him away as the new step begins, and either timer below
    // could switch him off in the middle of it.
    if (zaruAnimy)
        for (std::string_view trigger : {"outNOW", "outMid", "out"})
            zaruAnimy->resetTrigger(trigger);
    cancelInvoke("delayedForceDisable");
    cancelInvoke(disableTimer);
}

void zaruTalksMain::disableObject() {
    gameObject().setActive(false);
}

} // namespace paw
