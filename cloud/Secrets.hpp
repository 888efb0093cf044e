#pragma once

#include <string>
#include <string_view>

namespace paw::cloud {

// Letters and digits from the system's random source: user ids, codes, session tokens.
std::string randomToken(int length);
// What the store keeps of a secret: its SHA-256, in hex, never the secret itself.
std::string secretHash(std::string_view secret);

} // namespace paw::cloud
