#pragma once

#include <string>
#include <string_view>

namespace paw::platform {

// A link's value (everything after its first "=") percent-encoded for the way, and back; a link
// without "=" is left as it is. Names with spaces, "&" or letters beyond ASCII survive the trip.
std::string encodeLinkValue(std::string_view link);
std::string decodeLinkValue(std::string_view link);

} // namespace paw::platform
