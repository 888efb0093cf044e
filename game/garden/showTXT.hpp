#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// The garden's short result message: a text that plays one of its four entries.
class showTXT : public engine::Component {
public:
    engine::Ref<engine::Text> text;         // set in the scene
    engine::Ref<engine::Animator> animator; // set in the scene

    void showText(std::string setThis, std::string_view animation);
};

} // namespace paw
