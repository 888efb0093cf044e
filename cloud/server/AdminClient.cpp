/*
 * Sends one admin command to a server over HTTP and relays its output and exit code. The address,
 * the key and the command are checked before a connection is made. A bad address or missing key
 * returns 1, no usable answer returns 2, and a code from adminRequest or from the command on the
 * server is passed on unchanged.
 */
#include "cloud/server/AdminClient.hpp"

#include "cloud/AdminCommands.hpp"
#include "cloud/ServerAddress.hpp"
#include "cloud/server/CloudServer.hpp"

#include <httplib.h>

namespace paw::cloud {

namespace {

constexpr int kSeconds = 30;
constexpr const char* kCaBundle = "/etc/ssl/certs/ca-certificates.crt";

} // namespace

int runAdminOnServer(const std::string& url, const std::filesystem::path& keyFile,
                     const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string why;
    const auto address = serverAddress(url, why);
    if (!address) {
        err << why << "\n";
        return 1;
    }
    const std::string key = adminKey(keyFile);
    if (key.empty()) {
        err << "no admin key in " << keyFile.string() << "\n";
        return 1;
    }
    AdminRequest request;
    if (const int code = adminRequest(args, request, err); code != 0) return code;

    httplib::Client client(*address);
    client.set_connection_timeout(kSeconds, 0);
    client.set_read_timeout(kSeconds, 0);
    client.set_write_timeout(kSeconds, 0);
    client.set_ca_cert_path(kCaBundle);
    client.enable_server_certificate_verification(true);
    // The bytes travel raw as their own part, so they need no JSON escaping; the /admin route
    // looks both parts up by these names.
    const httplib::MultipartFormDataItems items{
        {"request", renderWire(request.request), "", "application/json"},
        {"bytes", request.bytes, "bytes", "application/octet-stream"}};
    const auto r = client.Post("/admin", {{CloudServer::kAdminKeyHeader, key}}, items);
    // A read that times out ends here too, so the command may still have run.
    if (!r) {
        err << "no answer from " << *address << " (" << httplib::to_string(r.error()) << ")\n";
        return 2;
    }
    // Parsing does not throw: a 200 whose body is not JSON leaves value null and is reported below
    // as "the server answered 200".
    const Tree reply = Tree::parse(r->body, nullptr, false);
    const Tree value = r->status == 200 && reply.is_object() ? reply.value("value", Tree()) : Tree();
    if (!value.is_object() || !value["code"].is_number_integer()) {
        if (r->status == 401)
            err << "the server refused the admin key\n";
        else if (r->status == 413)
            err << "the request is larger than the server takes\n";
        else
            err << "the server answered " << r->status << "\n";
        return 2;
    }
    out << value.value("out", "");
    err << value.value("err", "");
    return value["code"].get<int>();
}

} // namespace paw::cloud
