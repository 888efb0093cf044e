/*
 * Turns a pawcloud-admin command line into a request and runs it against a store. adminRequest
 * looks the command up in the table, checks its argument count and does the work that needs the
 * admin's own files; runAdminRequest looks it up again, checks the request's shape and calls the
 * handler. runAdmin does both in one process on a cloud folder. Exit code 0 means done, 1 means
 * not a command, and 2 means the command was understood but could not be carried out.
 */
#include "cloud/AdminCommands.hpp"

#include "cloud/CloudCore.hpp"
#include "cloud/SqliteStore.hpp"
#include "cloud/StorageObjects.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

namespace paw::cloud {

namespace fs = std::filesystem;

// Written by hand beside the command table, so a command added or changed there needs its line
// here too.
const char* const kAdminUsage = R"(usage: pawcloud-admin --cloud DIR COMMAND ...
       pawcloud-admin --server URL --key-file FILE COMMAND ...
  seed-world FILE.json          replace the world database with the file's JSON
  get main|world PATH           print the node's raw JSON
  set main|world PATH JSON      replace the node (past the access rules)
  remove main|world PATH        remove the node
  put-object PATH FILE          store FILE as the storage object PATH
  set-time MS | advance-time MS the server clock, in Unix milliseconds
  set-remote KEY JSON           a remote value (null removes it)
  deliver-link DATA-FOLDER URL  hand a link to the game of that data folder
  accounts                      list game-service ids and uids
)";

namespace {

std::int64_t systemMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Holds references only, so everything it names must outlive the handler's run.
struct Context {
    AdminTarget& target;
    const std::vector<std::string>& args; // after the command
    const std::string& bytes;
    std::ostream& out;
    std::ostream& err;
};

// What the admin's computer does before a command leaves it: false (the reason in `err`) when it
// cannot. It may replace arguments and fill the bytes.
using Prepare = std::function<bool(std::vector<std::string>& args, std::string& bytes, std::ostream& err)>;

// argCount leaves out the command's name. A prepare step may rewrite arguments but must keep their
// number, since runAdminRequest checks it again.
struct Command {
    std::size_t argCount;
    std::function<int(Context&)> run;
    Prepare prepare = {};
};

// Binary mode keeps an object's bytes unchanged. An empty file gives empty text, not a failure.
std::optional<std::string> fileText(const std::string& file, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (in.bad() || !in.is_open()) {
        err << "cannot read " << file << "\n";
        return std::nullopt;
    }
    return text;
}

std::optional<Tree> json(const std::string& text, std::ostream& err) {
    std::string why;
    auto value = parseRaw(text, why);
    if (!value) err << "not JSON the store keeps: " << why << "\n";
    return value;
}

// Both the database name and the path must parse; one message covers either failing.
std::optional<std::pair<Database, NodePath>> place(const std::string& db, const std::string& path,
                                                   std::ostream& err) {
    const auto database = databaseNamed(db);
    const auto at = NodePath::parse(path);
    if (!database || !at) {
        err << "no node '" << db << " " << path << "'\n";
        return std::nullopt;
    }
    return std::pair{*database, *at};
}

std::optional<std::int64_t> milliseconds(const std::string& text, std::ostream& err) {
    try {
        // stoll stops at the first character that is not part of the number, so the length used is
        // compared with the whole: "12ms" uses 2 of 4 and is refused. Empty or overflowing text
        // throws and ends at the same message. A negative number is accepted.
        std::size_t used = 0;
        const std::int64_t v = std::stoll(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    err << "not a number of milliseconds: " << text << "\n";
    return std::nullopt;
}

// Also serves the remove command, which passes a null value.
int writeNode(Context& c, const std::string& db, const std::string& path, const Tree& value) {
    const auto at = place(db, path, c.err);
    if (!at) return 2;
    c.target.store.write(at->first, at->second, value);
    return 0;
}

// Built once, on first use. Both callers compare iterators with end(), which works because each
// call returns the same map.
const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table{
        {"seed-world",
         {1,
          [](Context& c) {
              // By now the argument is the file's text, put there by the prepare step below. The
              // empty path is the root, so the whole world database is replaced.
              const auto value = json(c.args[0], c.err);
              if (!value) return 2;
              c.target.store.write(Database::World, NodePath{}, *value);
              return 0;
          },
          [](std::vector<std::string>& args, std::string&, std::ostream& err) {
              auto text = fileText(args[0], err);
              if (text) args[0] = std::move(*text);
              return text.has_value();
          }}},
        {"get",
         {2,
          [](Context& c) {
              const auto at = place(c.args[0], c.args[1], c.err);
              if (!at) return 2;
              c.out << renderRaw(c.target.store.read(at->first, at->second)) << "\n";
              return 0;
          }}},
        {"set",
         {3,
          [](Context& c) {
              const auto value = json(c.args[2], c.err);
              return value ? writeNode(c, c.args[0], c.args[1], *value) : 2;
          }}},
        {"remove", {2, [](Context& c) { return writeNode(c, c.args[0], c.args[1], nullptr); }}},
        {"put-object",
         {2,
          [](Context& c) {
              if (c.target.putObject(c.args[0], c.bytes)) return 0;
              c.err << "cannot store " << c.args[1] << " as " << c.args[0] << "\n";
              return 2;
          },
          // The file's bytes travel; of its path only the name, for the messages.
          [](std::vector<std::string>& args, std::string& bytes, std::ostream& err) {
              // Read before the argument is cut down to the bare file name, which would no longer
              // find the file.
              auto data = fileText(args[1], err);
              if (data) bytes = std::move(*data);
              args[1] = fs::path(args[1]).filename().string();
              return data.has_value();
          }}},
        {"set-time",
         {1,
          [](Context& c) {
              const auto ms = milliseconds(c.args[0], c.err);
              if (ms) c.target.core.setServerTime(*ms);
              return ms ? 0 : 2;
          }}},
        {"advance-time",
         {1,
          [](Context& c) {
              const auto ms = milliseconds(c.args[0], c.err);
              if (ms) c.target.core.advanceServerTime(*ms);
              return ms ? 0 : 2;
          }}},
        {"set-remote",
         {2,
          [](Context& c) {
              // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
              // Text needs its JSON quotes: a bare hello is refused, "hello" in quotes is taken.
              const Tree value = Tree::parse(c.args[1], nullptr, false);
              if (value.is_discarded() || value.is_object() || value.is_array()) {
                  c.err << "a remote value is a number, text, true, false or null\n";
                  return 2;
              }
              c.target.core.setRemoteValue(c.args[0], value);
              return 0;
          }}},
        {"deliver-link",
         {2,
          [](Context& c) {
              c.target.core.deliverLink(c.args[0], c.args[1]);
              return 0;
          },
          // The data folder is on the admin's computer: its installation travels instead.
          [](std::vector<std::string>& args, std::string&, std::ostream& err) {
              const fs::path dataFolder = args[0];
              std::ifstream in(dataFolder / CloudCore::kInstallationFile);
              std::string installation;
              in >> installation;
              // Empty when the file is missing as well as when it is blank, since a failed read
              // leaves the string untouched.
              if (installation.empty()) {
                  err << "no game has used the cloud from " << args[0] << " yet\n";
                  return false;
              }
              args[0] = installation;
              return true;
          }}},
        {"accounts",
         {0,
          [](Context& c) {
              for (const auto& [id, uid] : c.target.core.accounts())
                  c.out << id << " " << uid << "\n";
              return 0;
          }}},
    };
    return table;
}

} // namespace

int adminRequest(const std::vector<std::string>& args, AdminRequest& request, std::ostream& err) {
    const auto command = args.empty() ? commands().end() : commands().find(args[0]);
    // The name itself is in args, hence the one extra: set takes 3 arguments, so 4 entries. An
    // empty command line was already mapped to end(), so args[0] is not read for it.
    if (command == commands().end() || args.size() != command->second.argCount + 1) {
        err << kAdminUsage;
        return 1;
    }
    // A copy, so that the prepare step can rewrite arguments without touching the caller's.
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command->second.prepare && !command->second.prepare(rest, request.bytes, err)) return 2;
    request.request = Tree{{"command", args[0]}, {"args", rest}};
    return 0;
}

int runAdminRequest(const AdminRequest& r, AdminTarget& target, std::ostream& out, std::ostream& err) {
    const Tree& req = r.request;
    // The request may have come from elsewhere, so its shape is not assumed. is_object comes first
    // because value() throws on anything else, and the null default makes a missing command fail
    // the string test.
    const auto command = req.is_object() && req.value("command", Tree()).is_string()
                             ? commands().find(req["command"])
                             : commands().end();
    const Tree args = req.is_object() ? req.value("args", Tree()) : Tree();
    const bool allText =
        args.is_array() && std::all_of(args.begin(), args.end(), [](const Tree& a) { return a.is_string(); });
    // The handlers index their arguments without checking, so the count must be settled here.
    if (command == commands().end() || !allText || args.size() != command->second.argCount) {
        err << "not an admin command\n";
        return 1;
    }
    const auto rest = args.get<std::vector<std::string>>();
    Context context{target, rest, r.bytes, out, err};
    // Only a StoreError becomes a message and exit code 2; other exceptions pass on to the caller.
    try {
        return command->second.run(context);
    } catch (const StoreError& e) {
        err << e.what() << "\n";
        return 2;
    }
}

std::string adminKey(const fs::path& keyFile) {
    // No path means no key, and a file that cannot be opened gives an empty key too.
    if (keyFile.empty()) return {};
    std::ifstream in(keyFile);
    std::string key;
    std::getline(in, key);
    return key;
}

int runAdmin(const fs::path& cloudFolder, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
    AdminRequest request;
    // Done before the store is opened, so a mistyped command or an unreadable file ends here
    // without touching the cloud folder.
    if (const int code = adminRequest(args, request, err); code != 0) return code;
    auto store = SqliteStore::open(cloudFolder);
    if (!store) {
        err << "cannot open the cloud store in " << cloudFolder.string() << "\n";
        return 2;
    }
    // The core and the target refer to the store, and the lambda to objects, so these locals must
    // be declared in this order and live until the request has run.
    CloudCore core(*store, systemMilliseconds);
    const StorageObjects objects(cloudFolder);
    AdminTarget target{*store, core, [&](const std::string& objectPath, const std::string& bytes) {
                           return objects.put(objectPath, bytes);
                       }};
    return runAdminRequest(request, target, out, err);
}

} // namespace paw::cloud
