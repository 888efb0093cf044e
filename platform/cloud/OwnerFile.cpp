/*
 * Reads, replaces and removes small private files. A write goes to a ".new" file beside the
 * target, is flushed to disk and then renamed over it, so a failure before the rename leaves the
 * old content in place.
 */
#include "platform/cloud/OwnerFile.hpp"

#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace paw::platform {

std::optional<std::string> readOwnerFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeOwnerFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The mode given to open counts only when it creates the file, so fchmod sets it on a leftover
    // ".new" too, before any text is written. A short write counts as a failure.
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 &&
              ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first in the expression, so the descriptor is closed even after an earlier step
    // failed.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        spdlog::error("OwnerFile.write: cannot write '{}'", file.string());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

void removeOwnerFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

} // namespace paw::platform
