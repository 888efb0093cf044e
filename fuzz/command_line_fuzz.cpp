// Any bytes as a command line, the arguments split at NUL bytes: parsed or refused with a reason,
// never a crash; what it keeps holds absolute paths and valid UTF-8.
#include "app/RunOptions.hpp"

#include "engine/math/Utf8.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
void requireAbsolute(const std::optional<std::filesystem::path>& path) {
    if (path && !path->is_absolute()) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const paw::app::RunOptions options = paw::app::parseOptions(args);
    if (!options.error.empty()) return 0;
    for (const auto* path : {&options.dataDir, &options.cloudDir, &options.script, &options.screenshot,
                             &options.microphone})
        requireAbsolute(*path);
    if (options.headless && options.screenshot) std::abort();
    if (paw::engine::validUtf8(options.player) != options.player) std::abort();
    if (options.link && paw::engine::validUtf8(*options.link) != *options.link) std::abort();
    return 0;
}
