/*
 * Looks a vehicle's name up in a fixed table.
 */
#include "game/vehicle/earlier/Strings_All.hpp"

#include <array>

namespace paw {

namespace {
constexpr std::array<std::string_view, 4> kNames{
    "Wooden skate \n (Totaly not cool)", "Skate with real wheels \n (A bit better)",
    "Aluminium skate \n (Getting better)", "Skate master 2000 \n (It says 2000 so its good)"};
} // namespace

std::string_view Strings_All::VehicleNames(int vehicle) {
    // Numbers start at 1 and the table at 0, so 3 gives index 2, while 0, 5 or a negative number
    // gives index 0.
    const bool listed = vehicle >= 1 && vehicle <= static_cast<int>(kNames.size());
    return kNames[listed ? static_cast<size_t>(vehicle - 1) : 0];
}

} // namespace paw
