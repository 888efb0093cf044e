#pragma once

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace paw::engine {

// Calls its listeners when a press and its release both land on it while it is interactable.
class Button : public Selectable {
public:
    UiEvent<>& onClick() { return onClick_; }
    void onPointerClick(const PointerEvent&) override;

private:
    UiEvent<> onClick_;
};

} // namespace paw::engine
