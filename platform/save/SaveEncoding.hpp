#pragma once

#include "engine/math/OrderedMap.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

// Type tags kept in the "type" column beside each value. Stored on disk: never renumber.
enum class SaveType : std::int32_t {
    Int = 1,
    Long = 2,
    Float = 3,
    String = 4,
    IntArray = 5,
    FloatArray = 6,
    IntList = 7,
    StringList = 8,
    FloatArrayList = 9,
    IntIntMap = 10,
    IntFloatMap = 11,
    StringIntMap = 12,
    StringStringMap = 13,
    StringIntArrayMap = 14,
};

// "int", "string list", ...; "unknown" for a tag that is not ours.
std::string_view saveTypeName(std::int64_t tag);
bool isSaveType(std::int64_t tag);

// The bytes of a saved value: one version byte (kEncodingVersion), then the payload, little-endian:
//   int32 4 bytes, int64 8 bytes, float its 4 IEEE bits (NaN payloads kept), string a uint32 byte
//   count and the bytes, sequence a uint32 count and the elements, map a uint32 count and the
//   key/value pairs in insertion order.
// An int array and an int list share the payload; only their tags differ.
//
// Decoding trusts nothing: every read is bounds-checked, a count must fit in the bytes left (so a
// length field never causes a large allocation), a map may not repeat a key, and trailing bytes are
// an error. Values over kMaxEncodedBytes are neither written nor read, and one decode may not build
// more than kMaxDecodedBytes in memory (small encodings of nested values grow several times over).
namespace encoding {

inline constexpr std::uint8_t kEncodingVersion = 1;
inline constexpr std::size_t kMaxEncodedBytes = 16u << 20;
inline constexpr std::size_t kMaxDecodedBytes = 2 * kMaxEncodedBytes;

using Bytes = std::vector<std::uint8_t>;

// Empty (a real encoding never is: it has the version byte) when the value is over kMaxEncodedBytes.

Bytes encode(std::int32_t value);
Bytes encode(std::int64_t value);
Bytes encode(float value);
Bytes encode(std::string_view value);
Bytes encode(const std::vector<std::int32_t>& value);
Bytes encode(const std::vector<float>& value);
Bytes encode(const std::vector<std::string>& value);
Bytes encode(const std::vector<std::vector<float>>& value);
Bytes encode(const engine::OrderedMap<std::int32_t, std::int32_t>& value);
Bytes encode(const engine::OrderedMap<std::int32_t, float>& value);
Bytes encode(const engine::OrderedMap<std::string, std::int32_t>& value);
Bytes encode(const engine::OrderedMap<std::string, std::string>& value);
Bytes encode(const engine::OrderedMap<std::string, std::vector<std::int32_t>>& value);

// Each returns null on success, else a short reason ("truncated", "trailing bytes", ...); `out` is
// unspecified after a failure.
const char* decode(std::span<const std::uint8_t> bytes, std::int32_t& out);
const char* decode(std::span<const std::uint8_t> bytes, std::int64_t& out);
const char* decode(std::span<const std::uint8_t> bytes, float& out);
const char* decode(std::span<const std::uint8_t> bytes, std::string& out);
const char* decode(std::span<const std::uint8_t> bytes, std::vector<std::int32_t>& out);
const char* decode(std::span<const std::uint8_t> bytes, std::vector<float>& out);
const char* decode(std::span<const std::uint8_t> bytes, std::vector<std::string>& out);
const char* decode(std::span<const std::uint8_t> bytes, std::vector<std::vector<float>>& out);
const char* decode(std::span<const std::uint8_t> bytes, engine::OrderedMap<std::int32_t, std::int32_t>& out);
const char* decode(std::span<const std::uint8_t> bytes, engine::OrderedMap<std::int32_t, float>& out);
const char* decode(std::span<const std::uint8_t> bytes, engine::OrderedMap<std::string, std::int32_t>& out);
const char* decode(std::span<const std::uint8_t> bytes, engine::OrderedMap<std::string, std::string>& out);
const char* decode(std::span<const std::uint8_t> bytes,
                   engine::OrderedMap<std::string, std::vector<std::int32_t>>& out);

} // namespace encoding
} // namespace paw::platform
