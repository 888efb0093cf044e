#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

// The creature's tongue clicks on what it touches.
class toungeQuibbo : public engine::Component {
public:
    engine::Ref<platform::AudioSourceComponent> clip;

    void onCollisionEnter2D(const engine::Collision2D&) override {
        if (clip) clip->play();
    }
};

} // namespace paw
