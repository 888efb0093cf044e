#pragma once

#include "engine/Component.hpp"

namespace paw {

// The day card: the day just completed, with its picture.
class dayShowIntro : public engine::Component {
public:
    // TODO(care): not built yet
    void showCompletedDayNewLevel() {}
    // The day's card as the home opens.
    // TODO(care): not built yet
    void showDayIntro() {}
};

} // namespace paw
