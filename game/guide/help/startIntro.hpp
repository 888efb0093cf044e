#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// The first-run intro: the welcome title, then the car, then the box the pet arrives in.
class startIntro : public engine::Component {
public:
    static constexpr std::string_view welcomeKey = "welcome";

    engine::Ref<engine::Text> textIntro;
    engine::Ref<engine::GameObject> baseCar;
    engine::Ref<engine::GameObject> box;
    float delay1 = 3;
    float delay2 = 4.15f;

    void start() override;
    void startIntroNow();
    void boxOut();
};

// The intro text of a newly adopted pet.
class setIntroStuff : public engine::Component {
public:
    engine::Ref<engine::Text> textPro;
    void start() override;
};

} // namespace paw
