/*
 * Turns typed save values into one version byte plus a little-endian payload, and back. An encode
 * overload hands its value to encodeValue, where a Writer appends to one buffer and ends with an
 * empty result if the size limit is passed. A decode overload goes through decodeValue, where a
 * Reader walks the bytes once, front to back. Lists and maps recurse through the same put and get
 * overloads, so Writer and Reader must mirror each other exactly. The payload does not say which
 * type it holds: that is the job of the tag stored beside it.
 */
#include "platform/save/SaveEncoding.hpp"

#include "engine/math/Utf8.hpp"

#include <bit>
#include <cmath>
#include <type_traits>
#include <utility>

namespace paw::platform {

// Takes the raw 64-bit column value rather than a SaveType, because a row may hold a number
// outside the enum. The cases repeat the SaveType numbers by hand, so a new tag needs a case here
// and a wider range in isSaveType.
std::string_view saveTypeName(std::int64_t tag) {
    switch (tag) {
    case 1:
        return "int";
    case 2:
        return "long";
    case 3:
        return "float";
    case 4:
        return "string";
    case 5:
        return "int array";
    case 6:
        return "float array";
    case 7:
        return "int list";
    case 8:
        return "string list";
    case 9:
        return "float array list";
    case 10:
        return "int->int map";
    case 11:
        return "int->float map";
    case 12:
        return "string->int map";
    case 13:
        return "string->string map";
    case 14:
        return "string->int array map";
    default:
        return "unknown";
    }
}

// A range test is enough because the tags run from 1 to 14 without a gap.
bool isSaveType(std::int64_t tag) {
    return tag >= 1 && tag <= 14;
}

namespace encoding {
namespace {

// Pairs are encoded in insertion order, so two maps with equal pairs added in a different order
// give different bytes.
template <class K, class V> using Map = engine::OrderedMap<K, V>;

// Grows one buffer that starts with the version byte. Going over the limit throws nothing: later
// puts of strings, lists and maps stop appending, and finish() reports it.
class Writer {
public:
    Writer() { out_.push_back(kEncodingVersion); }

    // Goes through the unsigned type so that the shifts work on plain bits: 258 becomes 02 01 00
    // 00 and -1 becomes FF FF FF FF.
    void put(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void put(std::int64_t v) {
        for (int i = 0; i < 8; ++i)
            out_.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
    }
    // Copies the bit pattern without rounding or text conversion, so -0.0 keeps its sign.
    void put(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void put(std::string_view s) {
        if (!count(s.size())) return;
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void put(const std::string& s) { put(std::string_view(s)); }
    // Writes the count, then each element through the overload for its type. The list {"ab"}
    // becomes 01 00 00 00, then 02 00 00 00 61 62. The size is tested before each element, so a
    // list that has passed the limit is not copied to its end.
    template <class T> void put(const std::vector<T>& v) {
        if (!count(v.size())) return;
        for (const T& e : v) {
            if (tooBig()) return;
            put(e);
        }
    }
    template <class K, class V> void put(const Map<K, V>& m) {
        if (!count(m.size())) return;
        for (const auto& [k, v] : m) {
            if (tooBig()) return;
            put(k);
            put(v);
        }
    }

    // Moves the buffer out, so a Writer serves for one value. The size tested here includes the
    // version byte.
    Bytes finish() { return tooBig() ? Bytes{} : std::move(out_); }

private:
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    bool count(std::size_t n) {
        // Checked before anything is appended, so an oversized value is refused without copying it.
        if (n > kMaxEncodedBytes) overflow_ = true;
        // Past this test n is at most kMaxEncodedBytes, so the cast to 32 bits below loses
        // nothing.
        if (tooBig()) return false;
        u32(static_cast<std::uint32_t>(n));
        return true;
    }
    bool tooBig() const { return overflow_ || out_.size() > kMaxEncodedBytes; }

    Bytes out_;
    bool overflow_ = false;
};

// The fewest bytes one encoded element can take; bounds a count before anything is allocated.
template <class T>
constexpr std::size_t kMinBytes = std::is_same_v<T, std::int64_t> ? 8 : 4; // else int32, float or a count

// Reads what Writer wrote, one cursor over bytes it does not own. A get that fails records a
// reason and returns false, and callers stop at once, so the first reason is the one reported. The
// target may be half filled by then.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

    bool get(std::int32_t& v) {
        std::uint32_t u;
        if (!u32(u)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool get(std::int64_t& v) {
        if (!need(8)) return false;
        std::uint64_t u = 0;
        for (int i = 0; i < 8; ++i)
            u |= std::uint64_t{in_[pos_ + i]} << (8 * i);
        pos_ += 8;
        v = static_cast<std::int64_t>(u);
        return true;
    }
    bool get(float& v) {
        std::uint32_t u;
        if (!u32(u)) return false;
        v = std::bit_cast<float>(u);
        // A NaN or an infinity would reach the physics and the screen: the value is damaged.
        return std::isfinite(v) || fail("a number that is not finite");
    }
    bool get(std::string& s) {
        std::uint32_t n;
        // count() with one byte per element also proves that n bytes are left, so the read below
        // needs no need() call.
        if (!count(n, 1) || !spend(n, 1)) return false;
        // A string edited outside the game may hold bytes that are no UTF-8.
        s = engine::validUtf8({reinterpret_cast<const char*>(in_.data() + pos_), n});
        // Moves by the stored byte count, not by the length of s.
        pos_ += n;
        return true;
    }
    // Two limits apply before reserve: the count must fit the bytes left, and the elements must
    // fit the memory budget. Four million empty inner lists take only 16,000,004 payload bytes,
    // but at 24 bytes for each vector object they would need 96,000,000, over the budget of
    // 33,554,432, and are refused. Inner lists then charge their own elements to the same budget.
    template <class T> bool get(std::vector<T>& v) {
        std::uint32_t n;
        if (!count(n, kMinBytes<T>) || !spend(n, sizeof(T))) return false;
        v.clear();
        v.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i)
            if (!get(v.emplace_back())) return false;
        return true;
    }
    template <class K, class V> bool get(Map<K, V>& m) {
        std::uint32_t n;
        // An entry and, roughly, its node in the key index.
        if (!count(n, kMinBytes<K> + kMinBytes<V>) ||
            !spend(n, sizeof(std::pair<K, V>) + sizeof(K) + 2 * sizeof(void*)))
            return false;
        m.clear();
        m.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            K key{};
            V value{};
            if (!get(key) || !get(value)) return false;
            // try_emplace leaves an existing entry alone and says so in its second result. A
            // repeated key is therefore an error instead of one value silently winning.
            if (!m.try_emplace(key, std::move(value)).second) return fail("repeated map key");
        }
        return true;
    }

    bool atEnd() const { return pos_ == in_.size(); }
    const char* error() const { return error_; }

private:
    // Keeps only the pointer, so why must outlive the Reader; the string literals used here do.
    // Returning false lets a check end in "|| fail(...)".
    bool fail(const char* why) {
        error_ = why;
        return false;
    }
    // pos_ never passes in_.size(), so the subtraction cannot wrap, as adding a large n to pos_
    // could.
    bool need(std::size_t n) { return in_.size() - pos_ >= n || fail("truncated"); }
    bool u32(std::uint32_t& v) {
        if (!need(4)) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t{in_[pos_ + i]} << (8 * i);
        pos_ += 4;
        return true;
    }
    // Charged before anything is reserved, so the memory a damaged value can take stays bounded.
    bool spend(std::uint32_t n, std::size_t bytesEach) {
        const std::size_t bytes = std::size_t{n} * bytesEach;
        if (bytes > budget_) return fail("decoded value too large");
        // Never given back: the budget covers the whole value, with all its nested parts.
        budget_ -= bytes;
        return true;
    }
    bool count(std::uint32_t& n, std::size_t minElementBytes) {
        if (!u32(n)) return false;
        // Divides the bytes left instead of multiplying n. With 10 bytes left and 4 per element,
        // 10 / 4 = 2, so a count of 3 is refused.
        return n <= (in_.size() - pos_) / minElementBytes || fail("count larger than the data");
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    const char* error_ = nullptr;
    std::size_t budget_ = kMaxDecodedBytes;
};

template <class T> Bytes encodeValue(const T& value) {
    Writer w;
    w.put(value);
    return w.finish();
}

// The empty test must come before bytes[0] is read. The size limit leaves room for the version
// byte beside a full payload, and the Reader gets only what follows that byte.
template <class T> const char* decodeValue(std::span<const std::uint8_t> bytes, T& out) {
    if (bytes.empty()) return "empty value";
    if (bytes.size() > kMaxEncodedBytes + 1) return "value too large";
    if (bytes[0] != kEncodingVersion) return "unknown encoding version";
    Reader r(bytes.subspan(1));
    out = T{};
    if (!r.get(out)) return r.error();
    // Bytes left over mean that the payload is not what this type writes: 01 05 00 00 00 00 reads
    // as the int 5 with one byte to spare, and is refused.
    if (!r.atEnd()) return "trailing bytes";
    return nullptr;
}

} // namespace

// These overloads are the full list of types that can be encoded, each with a decode partner
// below. A new one needs put and get support for its elements.
Bytes encode(std::int32_t value) {
    return encodeValue(value);
}
Bytes encode(std::int64_t value) {
    return encodeValue(value);
}
Bytes encode(float value) {
    return encodeValue(value);
}
// Takes a view, so the text is copied only into the output; the decode partner fills a
// std::string, which owns its bytes.
Bytes encode(std::string_view value) {
    return encodeValue(value);
}
Bytes encode(const std::vector<std::int32_t>& value) {
    return encodeValue(value);
}
Bytes encode(const std::vector<float>& value) {
    return encodeValue(value);
}
Bytes encode(const std::vector<std::string>& value) {
    return encodeValue(value);
}
Bytes encode(const std::vector<std::vector<float>>& value) {
    return encodeValue(value);
}
Bytes encode(const Map<std::int32_t, std::int32_t>& value) {
    return encodeValue(value);
}
Bytes encode(const Map<std::int32_t, float>& value) {
    return encodeValue(value);
}
Bytes encode(const Map<std::string, std::int32_t>& value) {
    return encodeValue(value);
}
Bytes encode(const Map<std::string, std::string>& value) {
    return encodeValue(value);
}
Bytes encode(const Map<std::string, std::vector<std::int32_t>>& value) {
    return encodeValue(value);
}

// Compare the stored tag before calling any of these, for the bytes alone can fit several types.
// 01 00 00 80 3F decodes as the int 1065353216 and equally as the float 1.0, and 01 00 00 00 00 is
// an int 0, an empty string and an empty map.
const char* decode(std::span<const std::uint8_t> b, std::int32_t& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, std::int64_t& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, float& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, std::string& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, std::vector<std::int32_t>& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, std::vector<float>& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, std::vector<std::string>& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, std::vector<std::vector<float>>& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, Map<std::int32_t, std::int32_t>& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, Map<std::int32_t, float>& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, Map<std::string, std::int32_t>& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, Map<std::string, std::string>& out) {
    return decodeValue(b, out);
}
const char* decode(std::span<const std::uint8_t> b, Map<std::string, std::vector<std::int32_t>>& out) {
    return decodeValue(b, out);
}

} // namespace encoding
} // namespace paw::platform
