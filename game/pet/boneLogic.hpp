#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class DogReactsToTalk;

// The bone the pet chews, on the bone button.
class boneLogic : public engine::Component {
public:
    engine::Ref<DogReactsToTalk> dogReactsToTalk;

    void onclickBone();
};

} // namespace paw
