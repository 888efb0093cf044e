// pawcloud-admin --server against a running server process.
#include "cloud/server/AdminClient.hpp"
#include "cloud/CloudCore.hpp"
#include "cloud/server/CloudServer.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>

namespace paw::test {
namespace {

using cloud::Tree;

// Each test gets a server process with a new database and a folder of its own. The folder is
// declared first because the server and the key file's path are built from it.
class AdminOnServer : public ::testing::Test {
protected:
    TempFolder folder{"cloud-admin-server"};
    ServerProcess server{PgCluster::shared().createDatabase(), folder / "server"};
    std::filesystem::path keyFile = folder / "server" / "admin-key";
    std::ostringstream out, err;

    int admin(const std::vector<std::string>& args, const std::filesystem::path& key) {
        // Emptied before each command, so a check sees the output of the last one only.
        out.str("");
        err.str("");
        return cloud::runAdminOnServer(server.url(), key, args, out, err);
    }
    int admin(const std::vector<std::string>& args) { return admin(args, keyFile); }
    std::string file(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
        // statement, so the file is complete before a command reads it.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }
    Tree post(const std::string& route, const Tree& body) {
        httplib::Client client(server.url());
        const auto r = client.Post(route.c_str(), body.dump(), "application/json");
        // No answer gives a null tree, and a body that is not JSON gives a discarded value instead
        // of an exception.
        return r ? Tree::parse(r->body, nullptr, false) : Tree();
    }
};

TEST_F(AdminOnServer, RunsTheCommandsInTheServerWithTheFilesReadHere) {
    ASSERT_GT(server.port(), 0);
    ASSERT_EQ(admin({"seed-world", file("world.json", R"({"sponsorshipA":{"version":"3"}})")}), 0)
        << err.str();
    ASSERT_EQ(admin({"get", "world", "sponsorshipA"}), 0);
    EXPECT_EQ(out.str(), "{\"version\":\"3\"}\n");
    ASSERT_EQ(admin({"set", "main", "U1/friends/U2", "\"Bob\""}), 0) << err.str();
    // Removing the parent takes the friend with it. Nothing is left under U1, so the read below
    // gives null.
    ASSERT_EQ(admin({"remove", "main", "U1/friends"}), 0);
    ASSERT_EQ(admin({"get", "main", "U1"}), 0);
    EXPECT_EQ(out.str(), "null\n");

    // Bytes of every value, so nothing on the way treats the object as text.
    std::string logo;
    for (int i = 0; i < 256; ++i)
        logo.push_back(static_cast<char>(i));
    ASSERT_EQ(admin({"put-object", "Sponsorship/sponsorshipA.png", file("logo.png", logo)}), 0) << err.str();
    httplib::Client client(server.url());
    // Fetched by plain HTTP and not through the tool, so this is what a client of the server
    // receives.
    const auto object = client.Get("/storage/Sponsorship/sponsorshipA.png");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->body, logo);

    std::filesystem::create_directories(folder / "game");
    // The file ends with a line break but the link is taken under "install-1", so the break must
    // not become part of the name.
    file(std::string("game/") + cloud::CloudCore::kInstallationFile, "install-1\n");
    ASSERT_EQ(admin({"deliver-link", (folder / "game").string(), "https://pawville.link/?invite=U1"}), 0)
        << err.str();
    EXPECT_EQ(post("/links/take", {{"installation", "install-1"}})["value"],
              Tree::array({"https://pawville.link/?invite=U1"}));

    ASSERT_EQ(admin({"set-remote", "Ads", "2"}), 0);
    EXPECT_EQ(post("/remote", Tree::object())["value"], (Tree{{"Ads", 2}}));
    // Makes an account with a known secret, so the list below has an entry and the check that it
    // shows no secret means something.
    post("/auth/code", {{"id", "player-7"}, {"name", "Ann"}, {"secret", "secret-of-ann"}});
    ASSERT_EQ(admin({"accounts"}), 0);
    EXPECT_TRUE(out.str().starts_with("player-7 ")) << out.str();
    EXPECT_EQ(out.str().find("secret"), std::string::npos);
}

TEST_F(AdminOnServer, WithoutTheKeyNothingIsDone) {
    ASSERT_GT(server.port(), 0);
    const std::string wrong = file("wrong-key", "not-the-key\n");
    struct Case {
        std::filesystem::path key;
        int code;
    };
    // A wrong key ends with code 2. A key file that is missing or empty ends with 1.
    for (const Case& c : std::vector<Case>{{wrong, 2}, {folder / "missing", 1}, {file("empty", ""), 1}}) {
        EXPECT_NE(admin({"set", "main", "U1", "1"}, c.key), 0);
        EXPECT_EQ(admin({"set-remote", "Ads", "2"}, c.key), c.code);
        // An error message must not give away the server's real key.
        EXPECT_EQ(err.str().find(ServerProcess::kAdminKey), std::string::npos);
    }
    // Read with the right key: none of the refused commands left anything behind.
    ASSERT_EQ(admin({"get", "main", "U1"}), 0);
    EXPECT_EQ(out.str(), "null\n");
    EXPECT_EQ(post("/remote", Tree::object())["value"], Tree::object());
}

TEST_F(AdminOnServer, TheServerOpensNoPathItIsSent) {
    ASSERT_GT(server.port(), 0);
    // A request made by hand, naming a file of the server's computer where the tool sends contents.
    httplib::Client client(server.url());
    // The request names a path but carries no file with it. The key in the header is the right
    // one, so the refusal is about the path and not about access.
    const httplib::MultipartFormDataItems items{
        {"request", R"({"command":"seed-world","args":["/etc/hostname"]})", "", "application/json"}};
    const auto r =
        client.Post("/admin", {{cloud::CloudServer::kAdminKeyHeader, ServerProcess::kAdminKey}}, items);
    ASSERT_TRUE(r);
    const Tree reply = Tree::parse(r->body, nullptr, false);
    EXPECT_EQ(reply["value"]["code"], 2);
    // The world is still empty, so nothing from the named file was taken in.
    ASSERT_EQ(admin({"get", "world", ""}), 0);
    EXPECT_EQ(out.str(), "null\n");

    // An object name that climbs out of its folder is refused with 2, while a command that does
    // not exist gives 1.
    EXPECT_EQ(admin({"put-object", "../outside", file("x", "x")}), 2);
    EXPECT_EQ(admin({"launch"}), 1);
    // Called directly because the helper goes to the test's own server. Plain HTTP to another host
    // is refused, and the message names https.
    EXPECT_EQ(cloud::runAdminOnServer("http://admin.example.org", keyFile, {"accounts"}, out, err), 1);
    EXPECT_NE(err.str().find("https"), std::string::npos);
    // One byte over the limit before anything else is added to the request, so it cannot fit.
    EXPECT_EQ(admin({"put-object", "Big/object",
                     file("big", std::string(cloud::CloudServer::kMaxBodyBytes + 1, 'x'))}),
              2);
    EXPECT_NE(err.str().find("larger"), std::string::npos) << err.str();
}

} // namespace
} // namespace paw::test
