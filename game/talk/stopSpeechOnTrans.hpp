#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class DogReactsToTalk;

// A panel that hushes the pet while it shows.
class stopSpeechOnTrans : public engine::Component {
public:
    engine::Ref<DogReactsToTalk> dogReactsToTalk; // set in the scene
    void onEnable() override;
};

} // namespace paw
