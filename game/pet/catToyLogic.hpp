#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class DogReactsToTalk;

// The cat toy the pet chases, on the cat-toy button.
class catToyLogic : public engine::Component {
public:
    engine::Ref<DogReactsToTalk> dogReactsToTalk;

    void onClickCatToy();
};

} // namespace paw
