#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw {

class ProgressBar;

// A trophy of the home: shown while today's prize is not collected, it grants it by itself.
class onDailyDonePrizeClick : public engine::Component {
public:
    static constexpr float trophyDelay = 1.5f;

    engine::Ref<ProgressBar> progressBarS; // set in the scene
    std::string breed, currentDay;

    void onEnable() override;
    void onTrophyClick();
};

} // namespace paw
