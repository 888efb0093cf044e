#pragma once

#include "engine/Component.hpp"

#include <string_view>

namespace paw {

// The secrets banner and the unlocked secrets behind it.
class SecretsLogic : public engine::Component {
public:
    // Unlocks a secret (its number as decimal text) the first time it is found.
    // TODO(rewards): not built yet
    void secretsOnCall(std::string_view secretNumber);
};

} // namespace paw
