#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace paw::test {

// What one look at a window run asks: its name (the folder and screenshot it gets), the script
// played to `at`, the objects shown by then, and whether the layout check must pass (screens a
// player reads; moving pictures are caught mid-way).
struct WindowLook {
    std::string name;
    std::filesystem::path script;
    double at;
    std::vector<const char*> shows;
    bool layout = true;
};

// Plays the look on a copy of the `played` folder in `temp`, in the window: the run succeeds, draws
// a frame, its last dump has no labelled panel and shows the look's objects, and with `layout` its
// layout is clean. The run's dumps, for the look's own checks; none when the run failed.
std::vector<nlohmann::ordered_json> lookInWindow(const std::filesystem::path& temp,
                                                 const std::filesystem::path& played, const WindowLook& look);

} // namespace paw::test
