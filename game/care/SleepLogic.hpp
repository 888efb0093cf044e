#pragma once

#include "engine/Component.hpp"

namespace paw {

// The bedroom's blanket and sleeping mask.
class SleepLogic : public engine::Component {
public:
    // TODO(care): not built yet
    void onBtnClickCallSelector_BLANKET() {}
    // TODO(care): not built yet
    void onBtnClickCallSelector_MASK() {}
};

} // namespace paw
