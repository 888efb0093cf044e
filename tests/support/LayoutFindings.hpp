#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace paw::test {

// A screen the layout is checked on.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};

// A 16:9 desktop, a 4:3 tablet and a tall phone.
inline constexpr ScreenShape kDesktop{"Desktop", 1280, 720}, kTablet{"Tablet", 1024, 768},
    kPhone{"Phone", 2400, 1080};

// The layout check's findings in a state dump, one line each; empty when the screen is clean.
std::string layoutFindings(const nlohmann::ordered_json& dump);

// The findings still open, "<shape> <finding>" a line as the check describes them without their
// numbers; '#' starts a comment line. Each is a fault to fix and then to strike off.
std::set<std::string> openFindings(const std::filesystem::path& list);
// The findings of the dump on that shape that are not open, one line each; empty when none. With
// `seen`, every finding's open-list line is added to it.
std::string freshFindings(const nlohmann::ordered_json& dump, const ScreenShape& shape,
                          const std::set<std::string>& open, std::set<std::string>* seen = nullptr);
// The open lines of that shape no finding in `seen` matched, one a line: fixed, to strike off.
std::string staleFindings(const std::set<std::string>& seen, const ScreenShape& shape,
                          const std::set<std::string>& open);

} // namespace paw::test
