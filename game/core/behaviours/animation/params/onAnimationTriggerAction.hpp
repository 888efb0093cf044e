#pragma once

#include "engine/objects/Component.hpp"

#include <functional>
#include <utility>

namespace paw {

// Runs an action that code sets when an animation event reaches it.
class onAnimationTriggerAction : public engine::Component {
public:
    std::function<void()> action;

    void setActionOnAnimationTrigger(std::function<void()> set) { action = std::move(set); }
    void onAnimationTrigger() {
        if (action) action();
    }
};

} // namespace paw
