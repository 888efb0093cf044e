#pragma once

#include "cloud/Tree.hpp"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace paw::cloud {

class CloudCore;
class Store;

// One command as it travels to where it runs: {"command", "args"}, the files it names already read
// on the admin's computer (a server never opens a path it is sent), an object's bytes beside it.
struct AdminRequest {
    Tree request;
    std::string bytes;
};

// Where a command runs: the store past the access rules, its core, and where storage objects go
// (false when the path is not an object path or the object cannot be kept).
struct AdminTarget {
    Store& store;
    CloudCore& core;
    std::function<bool(const std::string& objectPath, const std::string& bytes)> putObject;
};

// The command line's command and arguments as a request: 0, or the exit code when they are not a
// command (1, the usage in `err`) or a file they name cannot be read (2, the reason in `err`).
int adminRequest(const std::vector<std::string>& args, AdminRequest& request, std::ostream& err);
// Runs a request, its answer to `out` and problems to `err`; returns the process exit code.
int runAdminRequest(const AdminRequest& request, AdminTarget& target, std::ostream& out, std::ostream& err);

// The store's administration on a cloud folder, as `pawcloud-admin --cloud DIR` runs it: seed the
// world from JSON, get, set and remove paths, put storage objects, set and advance the clock, set
// remote values, deliver a link to a game's data folder, list accounts (never their secrets).
int runAdmin(const std::filesystem::path& cloudFolder, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err);

// The admin key: the first line of its file; empty when there is none (then no admin call is taken).
std::string adminKey(const std::filesystem::path& keyFile);

// The commands and their arguments.
extern const char* const kAdminUsage;

} // namespace paw::cloud
