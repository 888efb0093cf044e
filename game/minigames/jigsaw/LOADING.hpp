#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Image;
}

namespace paw {

// The jigsaw menus' loading display: four segments that fill a quarter of the way each.
class LOADING : public engine::Component {
public:
    // From here on, and below 0, all four are full.
    static constexpr float fullAt = 95;
    // ---- set in the scene ----
    std::array<engine::Ref<engine::Image>, 4> L; // L1 to L4
    float prc = 0;

    void start() override;
    void SetPrc(float p);

private:
    void show();
};

} // namespace paw
