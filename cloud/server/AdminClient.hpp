#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace paw::cloud {

// `pawcloud-admin --server URL --key-file FILE COMMAND ...`: the command runs in a running server
// behind the admin key of that file (the one the server's settings name), its files read here.
// Answers go to `out`, problems to `err`; returns the process exit code. The key is never shown.
int runAdminOnServer(const std::string& url, const std::filesystem::path& keyFile,
                     const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace paw::cloud
