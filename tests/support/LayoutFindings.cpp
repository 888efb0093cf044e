#include "tests/support/LayoutFindings.hpp"

#include "app/LayoutCheck.hpp"

namespace paw::test {

std::string layoutFindings(const nlohmann::ordered_json& dump) {
    std::string lines;
    for (const app::LayoutFinding& finding : app::LayoutCheck::check(dump))
        lines += app::LayoutCheck::describe(finding) + '\n';
    return lines;
}

} // namespace paw::test
