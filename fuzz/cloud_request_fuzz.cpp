// Any bytes as a request to the cloud server: httplib's request line, headers and chunked bodies,
// the routes, the body's size, depth and width checks, the JSON parse and the values' limits, and
// the change feed's own head parser. The server has no database, so a request that gets that far
// is answered 503. Nothing may crash, hang, leak or answer without a status line.
#include "cloud/server/CloudServer.hpp"
#include "cloud/server/FeedLoop.hpp"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

paw::cloud::CloudServer& server() {
    static paw::cloud::CloudServer* s = [] {
        spdlog::set_level(spdlog::level::off);
        return new paw::cloud::CloudServer(paw::cloud::ServerSettings{});
    }();
    return *s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string request(reinterpret_cast<const char*>(data), size);
    const std::string answer = server().answerBytes(request);
    // httplib answers a request it could read at all; one it could not read gets nothing.
    if (!answer.empty() && answer.rfind("HTTP/1.1 ", 0) != 0) std::abort();
    paw::cloud::FeedLoop::parseHead(request);
    return 0;
}
