#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class DogPlayLogic;

// Puts the saved apparel back on the pet: the worn hat and glasses of the breed and the small pets
// kept with it.
class setDogApperalOnStart : public engine::Component {
public:
    static constexpr int hatCount = 11;
    static constexpr int glassesCount = 5;
    static constexpr int petCount = 5;

    // ---- set in the scene ----
    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<engine::GameObject> Apperal1, Apperal2;
    engine::Ref<engine::GameObject> Apperal1_BorderCollie, Apperal1_ShibaInu;
    engine::Ref<engine::GameObject> Apperal2_BorderCollie, Apperal2_ShibaInu;
    engine::Ref<engine::GameObject> PetsItems;

    void start() override { setBackDogApperal(); }
    void setBackDogApperal();
};

} // namespace paw
