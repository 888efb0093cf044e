/*
 * Draws random text from OpenSSL's generator and turns secrets into hex digests; the two functions
 * share no state.
 */
#include "cloud/Secrets.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace paw::cloud {

std::string randomToken(int length) {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    // A round of 64 bytes may fall short because some are rejected, so rounds repeat until the
    // text is full. A length of zero or less gives an empty string.
    while (static_cast<int>(out.size()) < length) {
        std::array<unsigned char, 64> bytes{};
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
            throw std::runtime_error("no random bytes from the system");
        // 248 is the largest multiple of 62 below 256: no letter is likelier than another.
        for (unsigned char b : bytes)
            if (b < 248 && static_cast<int>(out.size()) < length) out += alphabet[b % alphabet.size()];
    }
    return out;
}

std::string secretHash(std::string_view secret) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(secret.data(), secret.size(), digest.data(), &size, EVP_sha256(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so byte 0x4f becomes "4f" and the 32 digest bytes give 64 characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xf];
    }
    return out;
}

} // namespace paw::cloud
