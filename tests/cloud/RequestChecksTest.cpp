// The server's checks of a request run before anything asks the database: with none at all, a
// hostile request still gets its 400, 411 or 413, and only a sound one reaches the 503.
#include "cloud/server/CloudServer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

// The length is counted from the body, so the framing is right and the status answers what the
// body holds.
std::string withLength(const std::string& route, const std::string& body) {
    return "POST " + route + " HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// In "HTTP/1.1 400 Bad Request" the status takes up characters 9 to 11. An answer too short to
// hold one gives 0, which no case expects.
int statusOf(const std::string& answer) {
    return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

TEST(RequestChecks, HostileRequestsAreRefusedBeforeTheDatabase) {
    // Balanced brackets, so the depth is the only thing wrong with it.
    const std::string deep = std::string(25000, '[') + std::string(25000, ']');
    std::string wide = "{";
    for (int i = 0; i < 40000; ++i)
        wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    wide += "}";
    // Each chunk is 300 KiB and the request sends two. No total is stated, so the limit has to be
    // noticed while the body is read.
    const std::string chunk(300 * 1024, ' ');
    char size[16];
    // Chunk sizes are written in hexadecimal: 307,200 bytes become 4b000.
    std::snprintf(size, sizeof size, "%zx", chunk.size());
    const std::string chunked = "POST /write HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                std::string(size) + "\r\n" + chunk + "\r\n" + size + "\r\n" + chunk +
                                "\r\n0\r\n\r\n";
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"a deep value", withLength("/write", "{\"db\":\"main\",\"path\":\"u/n\",\"value\":" + deep + "}"), 400},
        {"deep arguments", withLength("/call", "{\"name\":\"saveFriend\",\"args\":" + deep + "}"), 400},
        {"40,000 keys", withLength("/write", "{\"value\":" + wide + "}"), 400},
        {"a 3,000-character key",
         withLength("/write", "{\"db\":\"main\",\"path\":\"u/n\",\"value\":{\"" + std::string(3000, 'k') + "\":1}}"),
         400},
        {"chunked over the limit", chunked, 413},
        {"a stated length over the limit",
         "POST /write HTTP/1.1\r\nHost: x\r\nContent-Length: 999999999\r\n\r\n{}", 413},
        {"a chunked body on a route that reads none",
         "GET /health HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 411},
        {"a body that is not an object", withLength("/read", "[1,2]"), 400},
        {"a sound read, which needs the database", withLength("/read", "{\"db\":\"world\",\"path\":\"a\"}"), 503},
    };
    // The settings name no database. The last case gets its 503 for that reason, which shows that
    // the refusals before it came from the checks and not from the missing database.
    cloud::CloudServer server(cloud::ServerSettings{});
    for (const auto& c : cases)
        EXPECT_EQ(statusOf(server.answerBytes(c.request)), c.status) << c.what;
}

} // namespace
} // namespace paw::test
