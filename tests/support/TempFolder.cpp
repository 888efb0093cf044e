#include "tests/support/TempFolder.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace paw::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pawville-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace paw::test
