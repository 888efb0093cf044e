#pragma once

#include "engine/objects/Component.hpp"

#include <string>
#include <string_view>

namespace paw {

// The sign-in's waiting and result window. So far only its failure text is used.
// TODO(cloud): not built yet: the window's states and triggers.
class somethingWentWrongCall : public engine::Component {
public:
    // Two lines in the language of the preference "Language" (empty is "USA", unknown English).
    static std::string failureText(std::string_view language);
};

} // namespace paw
