#pragma once

#include "cloud/server/Socket.hpp"

#include <filesystem>
#include <memory>

using SSL_CTX = struct ssl_ctx_st;

namespace paw::cloud {

// The server's certificate and key, making a TLS session for each accepted connection.
class TlsContext {
public:
    // None, and logged, when the certificate or its key cannot be used.
    static std::unique_ptr<TlsContext> load(const std::filesystem::path& certificate,
                                            const std::filesystem::path& privateKey);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    // The connection with its handshake still to make (Socket::handshake).
    Socket accept(int fd);

private:
    explicit TlsContext(SSL_CTX* context) : context_(context) {}
    SSL_CTX* context_;
};

} // namespace paw::cloud
