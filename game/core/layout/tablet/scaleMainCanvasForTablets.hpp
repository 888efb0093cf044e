#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

#include <string_view>

// The home canvas and the two rooms it places on a tablet.
namespace paw::homeCanvasNames {
inline constexpr std::string_view CanvasRooms = "CanvasRooms";
inline constexpr std::string_view YourRoom_NOFF = "YourRoom_NOFF";   // child 6 of the rooms' canvas
inline constexpr std::string_view LivingRoom_NON = "LivingRoom_NON"; // child 2 of the rooms' canvas
} // namespace paw::homeCanvasNames

namespace paw {

// A home canvas: measures and stores the screen ratio the first time, and from then on uses the
// stored one to fit the canvas to a tablet, each time it is enabled.
class scaleMainCanvasForTablets : public ScreenRatioComponent {
public:
    bool resetCalc = false; // set in the scene: measure anew even when a ratio is stored

    void onEnable() override;
    // Measures, and stores the ratio for the run and in the preferences (not flushed).
    float checkScreenRatio();

private:
    void setMatch(float match);
    void placeChild(size_t index, std::string_view name, engine::Vector2 anchoredPosition);
};

} // namespace paw
