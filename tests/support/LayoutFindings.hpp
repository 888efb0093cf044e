#pragma once

#include <nlohmann/json.hpp>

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

} // namespace paw::test
