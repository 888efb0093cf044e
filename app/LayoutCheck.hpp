#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace paw::app {

// One thing a player would trip over on a screen, found in a state dump.
struct LayoutFinding {
    enum class Kind { Covered, OffScreen, TextOverflow, TextsOverlap, DimmerLetsPressesThrough, LowContrast };
    Kind kind;
    std::string element; // the path of the object, "/Canvas/Panel/Button"
    std::string other;   // what covers or overlaps it; empty when nothing else takes part
    std::string detail;
    bool operator==(const LayoutFinding&) const = default;
};

// Reads the rectangles, draw order and colours of a state dump and lists what a player could not
// press, read or see: a pressable element that something drawn later covers by more than a fifth
// of its area (unless that is a window that blocks what lies under it), a pressable element or a
// text partly off the screen, a text its box cuts, two texts over each other, a dimming window that lets presses through,
// and text below a 4.5:1 contrast with its backing. Overlaps the game makes on purpose are in its
// allow list.
class LayoutCheck {
public:
    // Throws nlohmann::json::exception when the dump is not one the runner writes.
    static std::vector<LayoutFinding> check(const nlohmann::ordered_json& dump);
    // One line: the kind, the element, what else, the numbers.
    static std::string describe(const LayoutFinding& finding);
    static std::string kindName(LayoutFinding::Kind kind);
};

} // namespace paw::app
