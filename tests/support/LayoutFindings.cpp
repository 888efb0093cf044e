#include "tests/support/LayoutFindings.hpp"

#include "app/LayoutCheck.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace paw::test {

std::string layoutFindings(const nlohmann::ordered_json& dump) {
    std::string lines;
    for (const app::LayoutFinding& finding : app::LayoutCheck::check(dump))
        lines += app::LayoutCheck::describe(finding) + '\n';
    return lines;
}

std::set<std::string> openFindings(const std::filesystem::path& list) {
    std::ifstream in(list);
    EXPECT_TRUE(in) << "cannot read the open findings " << list;
    std::set<std::string> open;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#') open.insert(line);
    return open;
}

std::string freshFindings(const nlohmann::ordered_json& dump, const ScreenShape& shape,
                          const std::set<std::string>& open) {
    std::string fresh;
    std::istringstream lines(layoutFindings(dump));
    for (std::string line; std::getline(lines, line);)
        if (!open.contains(fmt::format("{} {}", shape.name, line.substr(0, line.find(": ")))))
            fresh += line + '\n';
    return fresh;
}

} // namespace paw::test
