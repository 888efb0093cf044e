#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// A stand-alone age question that only reports the answer and closes; it stores nothing.
class AgeChangeLogic : public engine::Component {
public:
    static constexpr float hideDelay = 2.5f;

    engine::Ref<engine::GameObject> setThisoff;
    engine::Ref<engine::Animator> windowAnimy;
    engine::Ref<engine::Text> ageSelectText;

    void start() override;

    void oldEnoughClick();
    void notOldEnoughClick();
    void setOff();
    void delayedSet();
};

} // namespace paw
