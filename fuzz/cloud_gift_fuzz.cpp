// Any bytes as a gift's item and quantity (split at the first newline): the rules answer without
// crashing, and what they allow has the shape a receiving game parses.
#include "cloud/GiftRules.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const paw::cloud::GiftRules rules({0, 101, 9000, 9013, 9900, 9902, 9903, 9995});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto cut = text.find('\n');
    const std::string_view item = text.substr(0, cut);
    const std::string_view quantity =
        cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    if (!rules.allows(item, quantity)) return 0;
    if (quantity.empty() || quantity.size() > 32 * 5 || quantity.front() == ',' || quantity.back() == ',')
        std::abort();
    for (char c : quantity)
        if ((c < '0' || c > '9') && c != ',') std::abort();
    return 0;
}
