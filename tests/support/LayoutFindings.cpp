/*
 * Turns the layout check's findings into text and compares them with a list of open ones.
 * freshFindings reports what the list lacks and fills `seen`; staleFindings needs that set
 * complete, so it comes after the shape's dumps.
 */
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
    // An unreadable list fails the test but still returns an empty set, which makes every finding
    // fresh.
    EXPECT_TRUE(in) << "cannot read the open findings " << list;
    std::set<std::string> open;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#') open.insert(line);
    return open;
}

std::string freshFindings(const nlohmann::ordered_json& dump, const ScreenShape& shape,
                          const std::set<std::string>& open, std::set<std::string>* seen) {
    std::string fresh;
    std::istringstream lines(layoutFindings(dump));
    for (std::string line; std::getline(lines, line);) {
        // Cut at the first ": ", so "Label: 12 over" on Phone becomes "Phone Label"; a line
        // without one is kept whole.
        std::string key = fmt::format("{} {}", shape.name, line.substr(0, line.find(": ")));
        if (!open.contains(key)) fresh += line + '\n';
        if (seen) seen->insert(std::move(key));
    }
    return fresh;
}

std::string staleFindings(const std::set<std::string>& seen, const ScreenShape& shape,
                          const std::set<std::string>& open) {
    std::string stale;
    // The trailing space keeps one shape's name from matching a longer name that begins with it.
    const std::string prefix = fmt::format("{} ", shape.name);
    for (const std::string& line : open)
        if (line.starts_with(prefix) && !seen.contains(line)) stale += line + '\n';
    return stale;
}

} // namespace paw::test
