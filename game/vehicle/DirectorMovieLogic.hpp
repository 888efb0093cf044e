#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The vehicle adventure's intro movie.
class DirectorMovieLogic : public engine::Component {
public:
    // TODO(vehicle): not built yet
    void goToTutorial() {}
};

} // namespace paw
