/*
 * Turns drags on a hue ring and its inner square into a colour and reports it. A press picks one
 * of two drags; while it lasts, update turns the pointer into outer, the hue angle, or inner, the
 * whiteness and darkness, and updateColor mixes both into Selection. historyC holds the last
 * colour seen so that repeats are not sent, and update does nothing until a press has set
 * changedIt. start must run first, since it sets halfSize, which scales presses, drags and
 * selectors.
 */
#include "game/pet/ColorWheelControl.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Input.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/objects/World.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/pet/YourRoomLogic.hpp"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {
constexpr float kThird = 2.0943952f, kTwoThirds = 4.1887903f, kTwoOverPi = 0.63661975f;
constexpr float kSame = 1e-10f;
constexpr float kNoDirection = 1e-5f;
constexpr float kSelectorZ = -5;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// asin of cos gives a triangle wave. Stretched by 1.5 and clamped, it stays at 1 up to 60 degrees
// either side of the channel's own angle (1/3 * 1.5 + 0.5 = 1) and reaches 0 at 120.
float hueChannel(float angle) {
    return clamp01(std::asin(std::cos(angle)) * kTwoOverPi * 1.5f + 0.5f);
}

engine::RectTransform* rectOf(engine::Transform* t) {
    return dynamic_cast<engine::RectTransform*>(t);
}
} // namespace

engine::Color ColorWheelControl::hueOf(float angle) {
    // The channels peak a third of a turn apart: 60 degrees gives red 1, green 1, blue 0, which is
    // yellow.
    return {hueChannel(angle), hueChannel(angle - kThird), hueChannel(angle - kTwoThirds), 1};
}

std::uint32_t ColorWheelControl::toColor32(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(engine::Mathf::roundToInt(clamp01(v) * 255));
    };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

void ColorWheelControl::start() {
    if (!RectTrans) RectTrans = rectOf(&transform());
    if (RectTrans) {
        // A width of 400 gives a halfSize of 200, selectors 20 wide, a ring selector 170 from the
        // centre and a square reaching 100.
        const float width = RectTrans->sizeDelta().x;
        RectTrans->setSizeDelta({width, width});
        halfSize = width * 0.5f;
        if (!SelectorOut) SelectorOut = rectOf(transform().find("Selector_Out"));
        if (!SelectorIn) SelectorIn = rectOf(transform().find("Selector_In"));
        for (engine::RectTransform* s : {SelectorOut.get(), SelectorIn.get()})
            if (s) s->setSizeDelta({width * selectorShare, width * selectorShare});
    }
    if (!mat) mat = getComponent<engine::Image>();
    Selection = {0, 0, 1, 1};
    screenX = static_cast<float>(engine::Screen::width());
    screenY = static_cast<float>(engine::Screen::height());
    updateMaterial();
}

void ColorWheelControl::onPointerDown(const engine::PointerEvent& e) {
    const engine::Vector2 centre = engine::UiQuery::screenCenterOf(gameObject());
    const float half = halfSize * 0.5f;
    if (std::abs(e.position.x - centre.x) <= half && std::abs(e.position.y - centre.y) <= half)
        onClickInner();
    else
        onClickOuter();
}

void ColorWheelControl::onClickOuter() {
    changedIt = true;
    dragOuter = true;
}

void ColorWheelControl::onClickInner() {
    changedIt = true;
    const engine::Vector2 at = world().input().mousePosition();
    onTouchDownX = at.x;
    onTouchDownY = at.y;
    dragInner = true;
}

void ColorWheelControl::onRelease() {
    dragOuter = false;
    dragInner = false;
}

void ColorWheelControl::updateMaterial() {
    if (mat) mat->setColor(hueOf(outer));
}

void ColorWheelControl::updateColor() {
    const engine::Color hue = hueOf(outer);
    const float w = clamp01(inner.x), d = clamp01(inner.y);
    // Whiteness lifts the channel towards 1 before darkness scales it: h 0 with w 0.5 and d 0.5
    // gives 0.25.
    auto shade = [&](float h) { return (h + (1 - h) * w) * (1 - d); };
    Selection = {shade(hue.r), shade(hue.g), shade(hue.b), 1};
    const float dr = Selection.r - historyC.r, dg = Selection.g - historyC.g, db = Selection.b - historyC.b,
                da = Selection.a - historyC.a;
    if (dr * dr + dg * dg + db * db + da * da < kSame) return;
    // historyC starts with alpha 0 and Selection has alpha 1, so the first colour passes the test
    // above.
    historyC = Selection;
    if (!changedIt) return;
    if (selectCurrentSceneGet == multiplayerScene && GameLogicMultiplayer::instance)
        GameLogicMultiplayer::instance->onColorChangeDo(toColor32(Selection));
    else if (selectCurrentSceneGet == mainActivity && yourRoomLogicS)
        yourRoomLogicS->sendColorChanged(Selection);
}

void ColorWheelControl::PickColor(engine::Color c) {
    const float M = std::max({c.r, c.g, c.b}), m = std::min({c.r, c.g, c.b});
    outer = std::atan2(std::sqrt(3.0f) * (c.g - c.b), 2 * c.r - c.g - c.b);
    // A grey has no hue, so whiteness 1 hides it and darkness alone sets the level: grey 0.5 gives
    // inner {1, 0.5}, which mixes back to 0.5.
    inner.x = M == m ? 1 : m;
    inner.y = 1 - M;
    updateMaterial();
}

void ColorWheelControl::update() {
    if (!changedIt) return;
    const engine::Input& input = world().input();
    const engine::Vector2 pointer = input.mousePosition();
    const bool released = input.getMouseButtonUp(0);
    if (dragOuter) {
        // Measured on the screen: the wheel is drawn there, and the angle is the same in world units.
        const engine::Vector2 centre = engine::UiQuery::screenCenterOf(gameObject());
        engine::Vector2 dir{centre.x - pointer.x, centre.y - pointer.y};
        const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        dir = length > kNoDirection ? engine::Vector2{dir.x / length, dir.y / length} : engine::Vector2{0, 0};
        // Angle 0 points along +y and grows towards +x, matching the sin and cos in
        // placeSelectors.
        outer = std::atan2(-dir.x, -dir.y);
        updateMaterial();
        updateColor();
        // The drag ends after the colour is updated, so the pointer's place in the release frame
        // still counts.
        if (released) dragOuter = false;
    } else if (dragInner) {
        const float h = halfSize;
        const float dx = std::clamp((onTouchDownX - pointer.x) * 0.5f, -h / 2, h / 2);
        const float dy = std::clamp((onTouchDownY - pointer.y) * 0.5f, -h / 2, h / 2);
        // With h 100, a pointer 40 right of the press gives dx -20 and inner.x 0.3, and
        // placeSelectors then puts the selector at x 20, half the pointer's travel. A halfSize of
        // 0 would divide by zero, so the middle is used.
        inner = h > 0 ? engine::Vector2{(h / 2 + dx) / h, (h / 2 + dy) / h} : engine::Vector2{0.5f, 0.5f};
        updateColor();
        if (released) dragInner = false;
    }
    placeSelectors();
}

void ColorWheelControl::placeSelectors() {
    const float h = halfSize;
    if (SelectorOut)
        SelectorOut->setLocalPosition(
            {std::sin(outer) * h * ringRadius, std::cos(outer) * h * ringRadius, kSelectorZ});
    if (SelectorIn) SelectorIn->setLocalPosition({h / 2 - h * inner.x, h / 2 - h * inner.y, kSelectorZ});
}

} // namespace paw
