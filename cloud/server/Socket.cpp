/*
 * Gives plain and TLS connections the same read, write and close calls. tlsResult turns what
 * OpenSSL reports into a count, 0 or -1 with errno, so a caller handles both kinds alike. Until
 * handshake has returned true, a TLS connection is not ready for receive or send.
 */
#include "cloud/server/Socket.hpp"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace paw::cloud {

Socket::~Socket() {
    if (tls_) {
        // The close notice goes if it can go at once; a peer that has gone is not waited for.
        setBlocking(false);
        // OpenSSL treats a shutdown in the middle of a handshake as an error, so the notice is
        // sent only after a finished one.
        if (handshaken_) SSL_shutdown(tls_);
        SSL_free(tls_);
    }
    if (fd_ >= 0) ::close(fd_);
}

Socket::Socket(Socket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), tls_(std::exchange(other.tls_, nullptr)),
      handshaken_(other.handshaken_), wantsWrite_(other.wantsWrite_) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        // `gone` takes the old connection and closes it at the end of this block, after the new
        // one is in place.
        Socket gone(std::move(*this));
        fd_ = std::exchange(other.fd_, -1);
        tls_ = std::exchange(other.tls_, nullptr);
        handshaken_ = other.handshaken_;
        wantsWrite_ = other.wantsWrite_;
    }
    return *this;
}

bool Socket::handshake(bool& failed) {
    failed = false;
    if (!tls_ || handshaken_) return true;
    // SSL_get_error also looks at the thread's error queue, where an entry left by another
    // connection would make this one seem broken.
    ERR_clear_error();
    const int r = SSL_do_handshake(tls_);
    if (r == 1) {
        handshaken_ = true;
        wantsWrite_ = false;
        return true;
    }
    // tlsResult runs first and sets the errno read after it: a closed peer (0) or anything but
    // EAGAIN ends the handshake.
    failed = tlsResult(r) == 0 || errno != EAGAIN;
    return false;
}

// A TLS call's outcome as the system calls give theirs.
ssize_t Socket::tlsResult(int r) {
    if (r > 0) return r;
    const int why = SSL_get_error(tls_, r);
    wantsWrite_ = why == SSL_ERROR_WANT_WRITE;
    if (why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE) {
        errno = EAGAIN;
        return -1;
    }
    if (why == SSL_ERROR_ZERO_RETURN) return 0;
    errno = EIO;
    return -1;
}

ssize_t Socket::receive(char* data, std::size_t size) {
    if (!tls_) return ::recv(fd_, data, size, 0);
    ERR_clear_error();
    return tlsResult(SSL_read(tls_, data, static_cast<int>(size)));
}

ssize_t Socket::send(const char* data, std::size_t size) {
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which by default
    // ends the process.
    if (!tls_) return ::send(fd_, data, size, MSG_NOSIGNAL);
    ERR_clear_error();
    return tlsResult(SSL_write(tls_, data, static_cast<int>(size)));
}

bool Socket::pending() const {
    return tls_ && SSL_pending(tls_) > 0;
}

void Socket::setBlocking(bool blocking) {
    const int flags = ::fcntl(fd_, F_GETFL);
    ::fcntl(fd_, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

} // namespace paw::cloud
