// Any bytes as a link: its value encoded travels as plain URL characters and decodes back whole.
#include "platform/cloud/LinkCodec.hpp"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string link(reinterpret_cast<const char*>(data), size);
    // Decoding any text must not crash either.
    paw::platform::decodeLinkValue(link);
    const std::string encoded = paw::platform::encodeLinkValue(link);
    if (paw::platform::decodeLinkValue(encoded) != link) std::abort();
    const auto eq = link.find('=');
    if (eq == std::string::npos) return 0;
    for (char c : std::string_view(encoded).substr(eq + 1))
        if (!std::isalnum(static_cast<unsigned char>(c)) &&
            std::string_view("-._~%").find(c) == std::string_view::npos)
            std::abort();
    return 0;
}
