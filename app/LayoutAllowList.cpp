/*
 * Decides which layout findings are intended, by comparing each one with a fixed table of kind,
 * element and other object. LayoutCheck passes allows to its last filtering step, so a finding
 * that matches a row never reaches the caller. Rows compare only the last name of a path, so they
 * hold wherever in the scene the object sits.
 */
#include "app/LayoutAllowList.hpp"

#include <algorithm>

namespace paw::app {

namespace {
using Kind = LayoutFinding::Kind;

// "/Canvas/Panel/Button" gives "Button"; a path without a slash comes back whole. The result
// points into the caller's string.
std::string_view lastName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Apart from "*", which also accepts an empty path, the name must be equal in full, case included.
bool matches(std::string_view pattern, std::string_view path) { return pattern == "*" || pattern == lastName(path); }
} // namespace

const std::vector<LayoutAllowList::Entry>& LayoutAllowList::entries() {
    static constexpr const char* kLightOff =
        "the light off only darkens the bedroom: its fan and the sleeping pet still take presses";
    // Built on the first call and kept; the views in it point at string literals, so they stay
    // valid.
    static const std::vector<Entry> list{
        {Kind::Covered, "*", "UiHand", "the tutorial's hand points at the button it asks for, and lets presses through"},
        {Kind::Covered, "*", "handHelp_NOFF", "the care hint's hand points at the button to press, and lets presses through"},
        {Kind::Covered, "*", "hand", "the garden tutorial's hand points at what to press, and lets presses through"},
        {Kind::Covered, "*", "Background_NOFF",
         "the pet's video is keyed: the room's fixtures show and take presses around the pet"},
        {Kind::Covered, "FanBedroom", "WindowSlideInTripple_NOFF",
         "the menu window slides over the room and takes the presses there while it is open"},
        {Kind::Covered, "FanBedroom", "SettingsBtnT", "a button of the menu window over the room"},
        {Kind::Covered, "*", "choicePopOut",
         "a memory's choice box takes the presses over the map until its own button closes it"},
        {Kind::Covered, "*", "LightEffect_NOFF", kLightOff},
        {Kind::DimmerLetsPressesThrough, "LightEffect_NOFF", "*", kLightOff},
        {Kind::TextsOverlap, "textSetSayThis", "Text",
         "the purchase notice floats up over the bought secret's window for a moment and goes"},
    };
    return list;
}

// One row must match on all three. The sides are not interchangeable: for Covered, element is what
// lies beneath and other what is drawn over it.
bool LayoutAllowList::allows(const LayoutFinding& finding) {
    return std::any_of(entries().begin(), entries().end(), [&](const Entry& e) {
        return e.kind == finding.kind && matches(e.element, finding.element) && matches(e.other, finding.other);
    });
}

} // namespace paw::app
