#include "tests/support/TempFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace paw::test {

namespace {
// No test reaches the desktop user's own folders (the cloud store every game shares lives in the
// XDG data home): the test program gets a data home of its own, removed at exit.
struct OwnDataHome {
    std::filesystem::path path;
    OwnDataHome() {
        // A program a test started (and may kill) shares its parent's.
        if (const char* inherited = std::getenv("XDG_DATA_HOME");
            inherited && std::string_view(inherited).find(kName) != std::string_view::npos)
            return;
        path = std::filesystem::temp_directory_path() / (kName + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        ::setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~OwnDataHome() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    static constexpr const char* kName = "pawville-data-home-";
} ownDataHome;
} // namespace

TempFolder::TempFolder(std::string_view what) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("pawville-" + std::string(what) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace paw::test
