#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// Zaru's remarks in the breed choice: a line per carousel slot and the new-pet congratulation.
class ZaruTalksAboutPets : public engine::Component {
public:
    engine::Ref<engine::Text> zaruText; // set in the scene

    void owlyistalkingaboutpets(int position);
    void zaruCongratsNewPet();
};

} // namespace paw
