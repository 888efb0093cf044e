#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace paw::platform {

// A fingerprint of what a draw puts on the screen beyond its box and alpha (picture, colours, turn,
// words), so a frame can tell which of its draws are the same as before.
class LookHash {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    LookHash& operator<<(const T& value) {
        return bytes(&value, sizeof value);
    }
    LookHash& operator<<(std::string_view text) {
        *this << text.size();
        return bytes(text.data(), text.size());
    }
    // Never 0, which stands for a draw that changes on its own.
    std::uint64_t value() const { return hash_ | 1; }

private:
    LookHash& bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ p[i]) * 1099511628211ull;
        return *this;
    }
    std::uint64_t hash_ = 14695981039346656037ull;
};

} // namespace paw::platform
