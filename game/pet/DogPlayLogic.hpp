#pragma once

#include "engine/Component.hpp"

namespace paw {

// The video pet of the home.
class DogPlayLogic : public engine::Component {
public:
    // True while the first-run tutorial or another guided tutorial runs; the tutorial sets it.
    // TODO(pet): not built yet
    static inline bool tutorialRunning = false;

    // Holds the pet video and its sound while a full-screen ad is up.
    // TODO(pet): not built yet
    void pauseVideoPlayForAdds() {}
    // TODO(pet): not built yet
    void resumeVideoPlayForAdds() {}
};

} // namespace paw
