/*
 * Checks a server's address by its text alone, with no name lookup, and decides whether plain http
 * is allowed for its host.
 */
#include "cloud/ServerAddress.hpp"

#include <regex>

namespace paw::cloud {

namespace {

// "127.a.b.c" with four decimal parts of 0..255 and nothing else: "127.evil.example" is a name.
bool loopbackIPv4(const std::string& host) {
    static const std::regex form(R"(^127\.([0-9]{1,3})\.([0-9]{1,3})\.([0-9]{1,3})$)");
    std::smatch m;
    if (!std::regex_match(host, m, form)) return false;
    for (std::size_t i = 1; i < m.size(); ++i)
        if (std::stoi(m[i].str()) > 255) return false;
    return true;
}

} // namespace

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host == "[::1]" || loopbackIPv4(host);
}

std::optional<std::string> serverAddress(const std::string& url, std::string& why) {
    static const std::regex form(R"(^(https?)://(\[[0-9a-fA-F:]+\]|[A-Za-z0-9.-]+)(:[0-9]{1,5})?/?$)");
    std::smatch m;
    if (!std::regex_match(url, m, form)) {
        why = "'" + url + "' is not http(s)://host[:port]";
        return std::nullopt;
    }
    // An IPv6 host keeps its brackets in m[2], which is why isLoopback also knows "[::1]".
    if (m[1] == "http" && !isLoopback(m[2].str())) {
        why = "plain http to '" + m[2].str() + "' is refused: a server off this computer needs https";
        return std::nullopt;
    }
    return url.back() == '/' ? url.substr(0, url.size() - 1) : url;
}

} // namespace paw::cloud
