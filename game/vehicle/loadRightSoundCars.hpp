#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw {

// On each engine sound source: gives it the active vehicle's start, end or loop clip.
class loadRightSoundCars : public engine::Component {
public:
    // ---- set in the scene: which sound this source plays ----
    bool startCar = false;
    bool endCar = false;
    bool loopCar = false;
    bool brakeCar = false;

    struct Sounds {
        std::string_view start, end, loop;
        float pitch; // 0: the source's own
    };
    static Sounds soundsOf(int vehicle);

    void start() override;
};

} // namespace paw
