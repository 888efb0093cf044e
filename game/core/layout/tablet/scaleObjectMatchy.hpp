#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// Up to three objects of the match game given a tablet scale, the first one also a position.
class scaleObjectMatchy : public ScreenRatioComponent {
public:
    engine::Ref<engine::GameObject> scaleObject1; // set in the scene, each may be absent
    engine::Ref<engine::GameObject> scaleObject2;
    engine::Ref<engine::GameObject> scaleObject3;
    engine::Vector3 scaleVector;
    bool moveObj1 = false;
    engine::Vector2 movePosition;

    void start() override;
};

} // namespace paw
