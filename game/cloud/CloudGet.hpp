#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace paw {

// The cloud hub, one for the whole run.
class CloudGet : public engine::Component {
public:
    // The last server time, Unix milliseconds; 0 until one has arrived.
    // TODO(cloud): not built yet
    static inline std::int64_t unixTime = 0;
};

} // namespace paw
