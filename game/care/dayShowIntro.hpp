#pragma once

#include "engine/Component.hpp"

namespace paw {

// The day card: the day just completed, with its picture.
class dayShowIntro : public engine::Component {
public:
    // TODO(care): not built yet
    void showCompletedDayNewLevel() {}
};

} // namespace paw
