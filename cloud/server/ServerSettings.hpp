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

    // Nullopt (the reason in `why`) for a file that is missing, malformed or unsafe: a public address
    // without https, a relative path or an unreadable gift list.
    static std::optional<ServerSettings> load(const std::filesystem::path& file, std::string& why);
    bool secure() const { return !certificate.empty(); }
};

// 127.0.0.0/8, ::1 and "localhost": the only addresses plain http may use.
bool isLoopback(const std::string& host);

} // namespace paw::cloud
