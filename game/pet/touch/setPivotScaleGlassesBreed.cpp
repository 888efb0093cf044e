/*
 * Sets the holder's local scale once at start for the two known breeds; with another breed the
 * scene's scale stays.
 */
#include "game/pet/touch/setPivotScaleGlassesBreed.hpp"

#include "engine/objects/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogVideoSegments.hpp"

namespace paw {

void setPivotScaleGlassesBreed::start() {
    const std::string& breed = ReturnInfo::getBreed;
    if (breed == petvideo::bordercolli || breed == petvideo::shibainu) transform().setLocalScale(glassesScale);
}

} // namespace paw
