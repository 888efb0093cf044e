#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

// An earlier piece: a vehicle lying on its back and standing still ends the game.
class EndGame : public engine::Component {
public:
    static constexpr std::string_view endScene = "SampleScene";

    engine::Ref<engine::GameObject> vehicle; // set in the scene

    void update() override;
};

} // namespace paw
