#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class donwloadPuzzle;

// Starts the daily picture's download a second after the day's version read has come.
class checkCloudAndDown : public engine::Component {
public:
    static constexpr float downloadDelay = 1;

    // Starts disabled: enabling it starts the download.
    engine::Ref<donwloadPuzzle> downloadPuzzle; // set in the scene
    bool onceDo = false;

    void onEnable() override;
    void update() override;
    void doOnOK();
};

} // namespace paw
