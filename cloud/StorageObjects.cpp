#include "cloud/StorageObjects.hpp"

#include "cloud/Secrets.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace paw::cloud {

namespace fs = std::filesystem;

namespace {
constexpr int kTemporaryTail = 12;
}

StorageObjects::StorageObjects(fs::path storeFolder) : root_(std::move(storeFolder) / kFolderName) {}

std::optional<fs::path> StorageObjects::under(const fs::path& root, std::string_view relative) {
    fs::path file = root;
    std::string_view rest = relative;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        const bool plain = !step.empty() && step != "." && step != ".." &&
                           step.find('\\') == std::string_view::npos &&
                           std::all_of(step.begin(), step.end(),
                                       [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
        if (!plain) return std::nullopt;
        file /= std::string(step);
        if (slash == std::string_view::npos) return file;
        rest.remove_prefix(slash + 1);
    }
}

std::optional<fs::path> StorageObjects::locate(const std::string& objectPath) const {
    auto file = under(root_, objectPath);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
    return file;
}

bool StorageObjects::put(const std::string& objectPath, const std::string& bytes) const {
    const auto file = under(root_, objectPath);
    if (!file) {
        spdlog::error("StorageObjects.put: '{}' is not an object path", objectPath);
        return false;
    }
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    fs::path partial = *file;
    partial += ".part-" + randomToken(kTemporaryTail);
    {
        std::ofstream out(partial, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) fs::rename(partial, *file, ec);
    if (ec) {
        fs::remove(partial, ec);
        spdlog::error("StorageObjects.put: cannot store '{}'", objectPath);
        return false;
    }
    return true;
}

} // namespace paw::cloud
