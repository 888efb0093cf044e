#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace paw::cloud {

// What one settings file tells a server process: its database, where it listens, where short links
// point, its certificate, the gift ids the build wrote, and the file holding the admin key.
struct ServerSettings {
    std::string database;
    std::string address = "127.0.0.1";
    int port = 8080;
    std::string linkDomain;
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    // TLS ends at a load balancer in front: a public address may then serve plain http behind it.
    bool tlsAtBalancer = false;
    std::set<int> giftItems;
    std::filesystem::path adminKeyFile;
    // New accounts (anonymous sign-ins, first sign-ins of a game-service account) a minute, from one
    // address and in all.
    int newAccountsPerAddress = 20;
    int newAccountsPerMinute = 600;
    // Older games that send no session on /changes and /link: a feed without one names only
    // the databases that changed (never a path or an id), and a link may be made without one.
    bool sessionlessClients = false;

    // Nullopt (the reason in `why`) for a file that is missing, malformed or unsafe: a public address
    // without https, a relative path or an unreadable gift list.
    static std::optional<ServerSettings> load(const std::filesystem::path& file, std::string& why);
    bool secure() const { return !certificate.empty(); }
};

} // namespace paw::cloud
