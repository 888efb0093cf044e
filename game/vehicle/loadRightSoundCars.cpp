/*
 * Chooses clip and pitch for one engine sound source at start, from the active vehicle and the
 * flags set in the scene.
 */
#include "game/vehicle/loadRightSoundCars.hpp"

#include "game/core/effects/ClipNames.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

loadRightSoundCars::Sounds loadRightSoundCars::soundsOf(int vehicle) {
    using namespace sfx;
    // Vehicles 2, 3 and 4 share one set of clips and differ by pitch alone: the source's own, 1.1
    // and 1.4. Numbers not listed sound like vehicle 1.
    switch (vehicle) {
    case 2: return {CARS_twoStart, CARS_twoEnd, CARS_twoLoop, 0};
    case 3: return {CARS_twoStart, CARS_twoEnd, CARS_twoLoop, 1.1f};
    case 4: return {CARS_twoStart, CARS_twoEnd, CARS_twoLoop, 1.4f};
    case 5: return {CARS_threeStart, CARS_threeEnd, CARS_threeLoop, 0};
    default: return {CARS_oneStart, CARS_oneEnd, CARS_oneLoop, 0};
    }
}

void loadRightSoundCars::start() {
    auto* source = getComponent<platform::AudioSourceComponent>();
    if (!source) return;
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    const Sounds sounds = soundsOf(carried ? carried->getActiveVehicle() : 1);
    if (sounds.pitch > 0) source->setPitch(sounds.pitch);
    // The first flag set wins, in the order start, end, loop. With none of them set the clip is
    // empty and the source keeps what it has.
    const std::string_view clip = startCar ? sounds.start : endCar ? sounds.end : loopCar ? sounds.loop : "";
    if (!clip.empty()) source->setClip(platform::AudioSourceComponent::loadClip(clip));
}

} // namespace paw
