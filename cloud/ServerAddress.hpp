#pragma once

#include <optional>
#include <string>

namespace paw::cloud {

// 127.0.0.0/8, ::1 and "localhost": the only hosts plain http may use.
bool isLoopback(const std::string& host);

// A server's http(s)://host[:port] address without its trailing slash; none, the reason in `why`,
// for another form or for plain http to a host off this computer (tokens and keys would travel in
// the clear).
std::optional<std::string> serverAddress(const std::string& url, std::string& why);

} // namespace paw::cloud
