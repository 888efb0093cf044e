// Any bytes as raw JSON for the cloud store: refused, or rendered to text that reads back to the
// same tree (and renders to the same text again). Nothing may crash, leak or throw.
#include "cloud/Tree.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto tree = paw::cloud::parseRaw(text, why);
    if (!tree) return 0;
    const std::string rendered = paw::cloud::renderRaw(*tree);
    const auto again = paw::cloud::parseRaw(rendered, why);
    if (!again || *again != *tree || paw::cloud::renderRaw(*again) != rendered) std::abort();
    return 0;
}
