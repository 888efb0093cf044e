#pragma once

#include <cstddef>
#include <sys/types.h>

using SSL = struct ssl_st;

namespace paw::cloud {

// One accepted connection's bytes, plain or through TLS (a session from TlsContext), owned: it is
// closed with this. On a non-blocking descriptor nothing waits: "not now" is -1 with errno EAGAIN,
// whichever way TLS would go on.
class Socket {
public:
    Socket() = default;
    Socket(int fd, SSL* tls) : fd_(fd), tls_(tls) {}
    ~Socket();
    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return fd_; }
    // The TLS handshake, a step at a time: true once done (at once for plain bytes); false for
    // "not now", with `failed` set when it cannot go on.
    bool handshake(bool& failed);
    ssize_t receive(char* data, std::size_t size);
    ssize_t send(const char* data, std::size_t size);
    // Bytes TLS has read and decrypted already: waiting on the descriptor would not see them.
    bool pending() const;
    // TLS's last "not now" waits for the descriptor to take bytes, not to give them.
    bool wantsWrite() const { return wantsWrite_; }
    void setBlocking(bool blocking);

private:
    ssize_t tlsResult(int r);
    int fd_ = -1;
    SSL* tls_ = nullptr;
    bool handshaken_ = false;
    bool wantsWrite_ = false;
};

} // namespace paw::cloud
