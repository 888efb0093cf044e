#include "cloud/ServerAddress.hpp"

#include <regex>

namespace paw::cloud {

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

std::optional<std::string> serverAddress(const std::string& url, std::string& why) {
    static const std::regex form(R"(^(https?)://(\[[0-9a-fA-F:]+\]|[A-Za-z0-9.-]+)(:[0-9]{1,5})?/?$)");
    std::smatch m;
    if (!std::regex_match(url, m, form)) {
        why = "'" + url + "' is not http(s)://host[:port]";
        return std::nullopt;
    }
    if (m[1] == "http" && !isLoopback(m[2].str())) {
        why = "plain http to '" + m[2].str() + "' is refused: a server off this computer needs https";
        return std::nullopt;
    }
    return url.back() == '/' ? url.substr(0, url.size() - 1) : url;
}

} // namespace paw::cloud
