#pragma once

#include <string_view>

namespace paw {

// The earlier names of the vehicles; the current ones are the language tables'.
class Strings_All {
public:
    // Vehicles 1 to 4; any other number the first.
    static std::string_view VehicleNames(int vehicle);
};

} // namespace paw
