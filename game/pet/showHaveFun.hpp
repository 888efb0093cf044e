#pragma once

#include "engine/Component.hpp"

namespace paw {

// The fun particles around the pet.
class showHaveFun : public engine::Component {
public:
    // TODO(pet): not built yet
    void onGetSnackShowFun() {}
};

} // namespace paw
