#pragma once

#include "engine/ui/Button.hpp"

#include <functional>

namespace paw::jigsaw {

// The menus attach their buttons' listeners in code, each button theirs alone: what it held is
// dropped first.
template <class Owner> void bindMenuButton(engine::Button* button, Owner& owner, std::function<void()> act) {
    if (!button) return;
    button->onClick().removeAllListeners();
    button->onClick().addListener(owner, std::move(act));
}

} // namespace paw::jigsaw
