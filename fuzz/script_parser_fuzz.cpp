// Any bytes as a headless script: parsed or refused with a line, never a crash; what it keeps is
// valid UTF-8, in time order, and within the press and clock bounds.
#include "app/Script.hpp"

#include "engine/math/Utf8.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const paw::app::Script script = paw::app::parseScript({reinterpret_cast<const char*>(data), size});
    if (!script.error.empty()) {
        if (script.errorLine < 1 || !script.actions.empty()) std::abort();
        return 0;
    }
    double last = 0;
    for (const paw::app::ScriptAction& action : script.actions) {
        if (action.at < last || action.line < 1) std::abort();
        if (paw::engine::validUtf8(action.argument) != action.argument) std::abort();
        if (action.seconds < 0 || action.seconds > 3600 || action.clockSeconds < 0) std::abort();
        last = action.at;
    }
    return 0;
}
