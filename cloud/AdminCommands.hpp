#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace paw::cloud {

// The store's administration on a cloud folder, as `pawcloud-admin` runs it: seed the world from
// JSON, get, set and remove paths, put storage objects, set and advance the clock, set remote
// values, deliver a link to a game's data folder, list accounts (never their secrets). Answers go
// to `out`, problems to `err`; returns the process exit code.
int runAdmin(const std::filesystem::path& cloudFolder, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err);

// The commands and their arguments.
extern const char* const kAdminUsage;

} // namespace paw::cloud
