#pragma once

#include <string_view>

namespace paw::engine {

// A component of the selected object that takes typed text and key presses; it hears when the
// selection moves elsewhere.
class KeyboardTarget {
public:
    virtual ~KeyboardTarget() = default;
    virtual void onTextInput(std::string_view text) = 0;
    virtual void onKeyDown(std::string_view key) = 0;
    virtual void onDeselect() {}
};

} // namespace paw::engine
