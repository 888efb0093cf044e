#pragma once

#include "tests/support/ScriptedRun.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace paw::test {

// How many shown children the first shown object of that name has in a dump: the spawns on the
// belt, the prizes on the shelf, the reward window's tiles.
inline size_t shownChildren(const nlohmann::ordered_json& objects, std::string_view name) {
    const nlohmann::ordered_json* o = shownObject(objects, name);
    if (!o) return 0;
    size_t shown = 0;
    for (const auto& child : (*o)["children"])
        shown += child["active"] == true;
    return shown;
}

} // namespace paw::test
