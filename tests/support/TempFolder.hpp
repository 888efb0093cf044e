#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {

// A new, empty folder under the system's temporary folder; removed with its contents at the end.
class TempFolder {
public:
    explicit TempFolder(std::string_view what = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Names of the files directly inside, sorted.
    std::vector<std::string> files() const;

private:
    std::filesystem::path path_;
};

} // namespace paw::test
