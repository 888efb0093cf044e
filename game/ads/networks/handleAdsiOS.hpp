#pragma once

#include "engine/objects/Component.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class DogPlayLogic;

// The home's handler of full-screen ads: it covers the home and pauses the pet video.
class handleAdsiOS : public engine::Component {
public:
    DogPlayLogic* dogPlayLogicS = nullptr;
    engine::GameObject* loadingAdd_NOFF = nullptr;
    engine::GameObject* showSkipAdd = nullptr;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void handleOnAdStart();
    void handleOnAdEnd();
};

} // namespace paw
