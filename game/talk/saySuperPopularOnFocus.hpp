#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class DogReactsToTalk;

// On the share window of a taken picture: the pet says it is a superstar.
class saySuperPopularOnFocus : public engine::Component {
public:
    static constexpr float sayDelay = 0.5f;
    engine::Ref<DogReactsToTalk> dogReactsToTalk; // set in the scene
    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("dogReactsToTalk", dogReactsToTalk);
    }
    void onEnable() override;
    void sayPopular();
};

} // namespace paw
