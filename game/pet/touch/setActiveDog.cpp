/*
 * Switches on one breed's picture at start. A breed that matches neither name switches on no
 * picture, yet the shine still follows after 0.85 seconds.
 */
#include "game/pet/touch/setActiveDog.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogVideoSegments.hpp"

namespace paw {

void setActiveDog::start() {
    const std::string& breed = ReturnInfo::getBreed;
    if (breed == petvideo::bordercolli && BorderCollie) BorderCollie->setActive(true);
    if (breed == petvideo::shibainu && ShibaInu) ShibaInu->setActive(true);
    invoke("setShineDoggo", shineAfter, [this] { shineRays->setActive(true); });
}

} // namespace paw
