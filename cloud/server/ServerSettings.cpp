/*
 * Turns one JSON settings file into a ServerSettings, or into nothing with the reason in `why`.
 * Single values are read first and paths resolved after them, since the checks that follow compare
 * fields with each other: secure(), for one, looks at the certificate path. The gift list, a file
 * of its own, is opened once the rest has passed.
 */
#include "cloud/server/ServerSettings.hpp"

#include "cloud/ServerAddress.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace paw::cloud {

namespace fs = std::filesystem;

std::optional<ServerSettings> ServerSettings::load(const fs::path& file, std::string& why) {
    std::ifstream in(file);
    // With exceptions off, malformed text gives a discarded value, which is not an object, so it
    // ends in the same message as a file that cannot be read.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!in || !json.is_object()) {
        why = "cannot read '" + file.string() + "' as JSON";
        return std::nullopt;
    }
    // Relative paths in the file are taken from the file's own folder.
    auto pathOf = [&](const char* key) {
        const fs::path p = json.value(key, "");
        // In /etc/paw/server.json, "tls/a.pem" becomes /etc/paw/tls/a.pem. An empty path stays
        // empty, so the checks below can still tell that a setting was left out.
        return p.empty() || p.is_absolute() ? p : file.parent_path() / p;
    };
    ServerSettings s;
    try {
        // An absent key takes its default; one that is there with a type that does not convert
        // throws, and is reported below.
        s.database = json.value("database", "");
        s.address = json.value("address", s.address);
        s.port = json.value("port", s.port);
        s.linkDomain = json.value("linkDomain", "");
        s.tlsAtBalancer = json.value("tlsAtBalancer", false);
        s.newAccountsPerAddress = json.value("newAccountsPerAddress", s.newAccountsPerAddress);
        s.newAccountsPerMinute = json.value("newAccountsPerMinute", s.newAccountsPerMinute);
        s.sessionlessClients = json.value("sessionlessClients", false);
    } catch (const nlohmann::json::exception& e) {
        why = std::string("a setting has the wrong type: ") + e.what();
        return std::nullopt;
    }
    s.certificate = pathOf("certificate");
    s.privateKey = pathOf("privateKey");
    s.adminKeyFile = pathOf("adminKeyFile");
    if (s.database.empty() || s.linkDomain.empty()) {
        why = "'database' and 'linkDomain' are needed";
        return std::nullopt;
    }
    if (s.port < 0 || s.port > 65535) {
        why = "'port' is not a port (0: any free one)";
        return std::nullopt;
    }
    if (s.certificate.empty() != s.privateKey.empty()) {
        why = "'certificate' and 'privateKey' go together";
        return std::nullopt;
    }
    if (!s.secure() && !s.tlsAtBalancer && !isLoopback(s.address)) {
        why = "plain http is served on loopback only: give a certificate, or say 'tlsAtBalancer'";
        return std::nullopt;
    }
    if (const fs::path gifts = pathOf("giftItems"); !gifts.empty()) {
        std::ifstream g(gifts);
        const auto ids = nlohmann::json::parse(g, nullptr, false);
        if (!ids.is_array()) {
            why = "the gift list '" + gifts.string() + "' is not a JSON list";
            return std::nullopt;
        }
        // Entries that are not integers are passed over and repeats merge: [3, 3, "x"] gives the
        // set {3}.
        for (const auto& id : ids)
            if (id.is_number_integer()) s.giftItems.insert(id.get<int>());
    }
    return s;
}

} // namespace paw::cloud
