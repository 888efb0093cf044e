#pragma once

#include "engine/Component.hpp"

namespace paw {

// The cat toy the pet chases, on the cat-toy button.
class catToyLogic : public engine::Component {
public:
    // TODO(pet): not built yet
    void onClickCatToy() {}
};

} // namespace paw
