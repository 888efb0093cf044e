#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Image;
}

namespace paw {

class GAME;

// The jigsaw's move button: each press switches move mode, the four arrows showing which.
class MoveLogicPuzzle : public engine::Component {
public:
    static constexpr engine::Color moveOnTint{52 / 255.0f, 152 / 255.0f, 219 / 255.0f, 1};
    // ---- set in the scene ----
    std::array<engine::Ref<engine::Image>, 4> arrows;
    // Its field takes no drags while they pan.
    engine::Ref<GAME> game;

    int clicky = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onClick();

private:
    void setMode(bool on);
};

} // namespace paw
