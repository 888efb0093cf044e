#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw {

// A message that a press on its "closeError" mark removes.
class onTouchCollider : public engine::Component {
public:
    static constexpr std::string_view closeError = "closeError";

    void onMouseDown() override;
    void onTouchDestroyParent();
};

} // namespace paw
