#include "cloud/AdminCommands.hpp"

#include "cloud/CloudCore.hpp"
#include "cloud/SqliteStore.hpp"
#include "cloud/StorageObjects.hpp"

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace paw::cloud {

namespace fs = std::filesystem;

const char* const kAdminUsage = R"(usage: pawcloud-admin --cloud DIR COMMAND ...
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

struct Context {
    Store& store;
    CloudCore& core;
    const fs::path& folder;
    const std::vector<std::string>& args; // after the command
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::size_t argCount;
    std::function<int(Context&)> run;
};

std::optional<Tree> json(const std::string& text, std::ostream& err) {
    std::string why;
    auto value = parseRaw(text, why);
    if (!value) err << "not JSON the store keeps: " << why << "\n";
    return value;
}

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
        std::size_t used = 0;
        const std::int64_t v = std::stoll(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    err << "not a number of milliseconds: " << text << "\n";
    return std::nullopt;
}

int writeNode(Context& c, const std::string& db, const std::string& path, const Tree& value) {
    const auto at = place(db, path, c.err);
    if (!at) return 2;
    c.store.write(at->first, at->second, value);
    return 0;
}

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table{
        {"seed-world",
         {1,
          [](Context& c) {
              std::ifstream in(c.args[0]);
              const std::string text{std::istreambuf_iterator<char>(in), {}};
              if (!in) {
                  c.err << "cannot read " << c.args[0] << "\n";
                  return 2;
              }
              const auto value = json(text, c.err);
              if (!value) return 2;
              c.store.write(Database::World, NodePath{}, *value);
              return 0;
          }}},
        {"get",
         {2,
          [](Context& c) {
              const auto at = place(c.args[0], c.args[1], c.err);
              if (!at) return 2;
              c.out << renderRaw(c.store.read(at->first, at->second)) << "\n";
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
              if (StorageObjects(c.folder).put(c.args[0], c.args[1])) return 0;
              c.err << "cannot store " << c.args[1] << " as " << c.args[0] << "\n";
              return 2;
          }}},
        {"set-time",
         {1,
          [](Context& c) {
              const auto ms = milliseconds(c.args[0], c.err);
              if (ms) c.core.setServerTime(*ms);
              return ms ? 0 : 2;
          }}},
        {"advance-time",
         {1,
          [](Context& c) {
              const auto ms = milliseconds(c.args[0], c.err);
              if (ms) c.core.advanceServerTime(*ms);
              return ms ? 0 : 2;
          }}},
        {"set-remote",
         {2,
          [](Context& c) {
              const Tree value = Tree::parse(c.args[1], nullptr, false);
              if (value.is_discarded() || value.is_object() || value.is_array()) {
                  c.err << "a remote value is a number, text, true, false or null\n";
                  return 2;
              }
              c.core.setRemoteValue(c.args[0], value);
              return 0;
          }}},
        {"deliver-link",
         {2,
          [](Context& c) {
              std::ifstream in(fs::path(c.args[0]) / CloudCore::kInstallationFile);
              std::string installation;
              in >> installation;
              if (installation.empty()) {
                  c.err << "no game has used the cloud from " << c.args[0] << " yet\n";
                  return 2;
              }
              c.core.deliverLink(installation, c.args[1]);
              return 0;
          }}},
        {"accounts",
         {0,
          [](Context& c) {
              for (const auto& [id, uid] : c.core.accounts())
                  c.out << id << " " << uid << "\n";
              return 0;
          }}},
    };
    return table;
}

} // namespace

int runAdmin(const fs::path& cloudFolder, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
    const auto command = args.empty() ? commands().end() : commands().find(args[0]);
    if (command == commands().end() || args.size() != command->second.argCount + 1) {
        err << kAdminUsage;
        return 1;
    }
    auto store = SqliteStore::open(cloudFolder);
    if (!store) {
        err << "cannot open the cloud store in " << cloudFolder.string() << "\n";
        return 2;
    }
    CloudCore core(*store, systemMilliseconds);
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    Context context{*store, core, cloudFolder, rest, out, err};
    try {
        return command->second.run(context);
    } catch (const StoreError& e) {
        err << e.what() << "\n";
        return 2;
    }
}

} // namespace paw::cloud
