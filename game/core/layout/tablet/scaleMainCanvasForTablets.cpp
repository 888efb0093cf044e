/*
 * Fits a home canvas on each enable, using the ratio shared through SingletonClassLifecycle or
 * measuring and storing a new one. Screens at 1.6 or above disable the component; the rest get a
 * new match value, and the rooms' canvas may also have two children placed.
 */
#include "game/core/layout/tablet/scaleMainCanvasForTablets.hpp"

#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

void scaleMainCanvasForTablets::onEnable() {
    readScreenSize();
    // Decided before measuring, because checkScreenRatio overwrites the shared ratio that this
    // tests.
    const bool measure = SingletonClassLifecycle::getOrientationRatio == 0 || resetCalc;
    const float ratio = measure ? checkScreenRatio() : SingletonClassLifecycle::getOrientationRatio;
    if (!screenShape::isTablet(ratio, screenShape::homeTabletRatio)) {
        setEnabled(false);
        return;
    }
    // The rooms' own arrangement only once a ratio was stored before.
    if (measure || gameObject().name() != homeCanvasNames::CanvasRooms) {
        setMatch(0.6f);
        return;
    }
    setMatch(1);
    placeChild(6, homeCanvasNames::YourRoom_NOFF, {0, 100});
    placeChild(2, homeCanvasNames::LivingRoom_NON, {0, 20});
}

float scaleMainCanvasForTablets::checkScreenRatio() {
    // This method hides the base's non-virtual one, so the qualified name is needed to avoid
    // endless recursion.
    const float ratio = ScreenRatioComponent::checkScreenRatio();
    device::preferences().setFloat(keys::ScreenRatio, ratio);
    SingletonClassLifecycle::getOrientationRatio = ratio;
    return ratio;
}

void scaleMainCanvasForTablets::setMatch(float match) {
    if (auto* scaler = getComponent<engine::CanvasScaler>()) scaler->setMatchWidthOrHeight(match);
}

void scaleMainCanvasForTablets::placeChild(size_t index, std::string_view name,
                                           engine::Vector2 anchoredPosition) {
    engine::Transform* child = transform().getChild(index);
    // Index and name must both match, so a reordered hierarchy leaves the rooms alone instead of
    // moving the wrong child.
    if (!child || child->gameObject().name() != name) return;
    if (engine::RectTransform* rect = child->gameObject().rectTransform())
        rect->setAnchoredPosition(anchoredPosition);
}

} // namespace paw
