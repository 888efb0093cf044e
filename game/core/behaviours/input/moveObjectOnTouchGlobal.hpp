#pragma once

#include "game/core/behaviours/input/PickAndDrag.hpp"

#include <functional>
#include <utility>

namespace paw {

// An object picked up and dragged anywhere, with an action run at each pick-up.
class moveObjectOnTouchGlobal : public PickAndDrag {
public:
    std::function<void()> onPickupDo; // none by default

    void setOnPickupDo(std::function<void()> action) { onPickupDo = std::move(action); }
    void onPickupDoVoid();
    void onMouseDown() override;
    void onMouseUp() override { moveObject = false; }
};

} // namespace paw
