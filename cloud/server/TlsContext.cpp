/*
 * Holds one OpenSSL context, set up once by load, and makes from it a server-side session for each
 * descriptor given to accept. The handshake is left to the Socket, so accept does not wait for the
 * peer.
 */
#include "cloud/server/TlsContext.hpp"

#include <openssl/ssl.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

namespace paw::cloud {

std::unique_ptr<TlsContext> TlsContext::load(const std::filesystem::path& certificate,
                                             const std::filesystem::path& privateKey) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context) return nullptr;
    // Owned from here on, so the failing return below frees the context too.
    std::unique_ptr<TlsContext> made(new TlsContext(context));
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    // The event loop sends what is queued whenever it can, from a buffer that may have grown.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (SSL_CTX_use_certificate_chain_file(context, certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context) != 1) {
        spdlog::error("CloudServer.start: the certificate or its key cannot be used");
        return nullptr;
    }
    return made;
}

TlsContext::~TlsContext() {
    SSL_CTX_free(context_);
}

Socket TlsContext::accept(int fd) {
    SSL* tls = SSL_new(context_);
    // The descriptor is already ours, so a failure closes it and the caller gets a Socket whose
    // fd() is -1.
    if (!tls || SSL_set_fd(tls, fd) != 1) {
        SSL_free(tls);
        ::close(fd);
        return Socket();
    }
    SSL_set_accept_state(tls);
    return Socket(fd, tls);
}

} // namespace paw::cloud
