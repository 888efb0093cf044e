#pragma once

#include "engine/Component.hpp"

namespace paw {

// Puts the saved apparel back on the pet.
class setDogApperalOnStart : public engine::Component {
public:
    // TODO(pet): not built yet
    void setBackDogApperal() {}
};

} // namespace paw
