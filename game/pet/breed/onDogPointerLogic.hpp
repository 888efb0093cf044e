#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class DogChoiceBreedLogic;

// On the carousel's touch surface: hands its presses and releases to the breed choice.
class onDogPointerLogic : public engine::Component {
public:
    engine::Ref<DogChoiceBreedLogic> dogChoiceBreedLogic; // set in the scene

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
};

} // namespace paw
