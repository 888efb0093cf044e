#include "tests/support/TempFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace paw::test {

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
    for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace paw::test
