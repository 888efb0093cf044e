#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace paw::platform {

// A small file that only its owner may read (an account's secret, a session): written whole or
// not at all, mode 0600.
std::optional<std::string> readOwnerFile(const std::filesystem::path& file);
bool writeOwnerFile(const std::filesystem::path& file, const std::string& text);
void removeOwnerFile(const std::filesystem::path& file);

} // namespace paw::platform
