#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class DogPlayLogic;

// The pet's head in the garden: a touch on it makes the pet react.
class headReactionGarden : public engine::Component {
public:
    static constexpr std::string_view headTag = "Head";

    engine::Ref<DogPlayLogic> callVideoReaction; // set in the scene

    void onPointerDown(const engine::PointerEvent&) override;
};

} // namespace paw
