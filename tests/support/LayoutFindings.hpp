#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace paw::test {

// The layout check's findings in a state dump, one line each; empty when the screen is clean.
std::string layoutFindings(const nlohmann::ordered_json& dump);

} // namespace paw::test
