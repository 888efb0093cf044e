/*
 * Builds a zip archive byte by byte in memory. makeZip walks the entries once, filling two strings
 * side by side: local headers with their data, and the central directory that points back at them;
 * the directory and its end record follow last. Names and modes are written as given, without any
 * check.
 */
#include "tests/support/ZipMaker.hpp"

#include <array>
#include <cstdint>

namespace paw::test {

namespace {
// The table-driven, reflected CRC-32 that zip uses; the table is built on the first call. Empty
// data gives 0, and "123456789" gives 0xCBF43926.
std::uint32_t crc32(const std::string& data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Low byte first, as zip wants; bits above the sixteenth are dropped, so 0x12345 is written as 45
// 23.
void put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
} // namespace

std::string makeZip(const std::vector<ZipEntry>& entries) {
    std::string out, central;
    for (const ZipEntry& e : entries) {
        // Taken before the local header is written, since the directory entry must point at that
        // header's first byte.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = crc32(e.data);
        const auto size = static_cast<std::uint32_t>(e.data.size());
        const auto nameLength = static_cast<std::uint32_t>(e.name.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0); // flags
        put16(out, 0); // stored
        put16(out, 0);
        // The day is in bits 0 to 4, the month in bits 5 to 8 and the years since 1980 above: 1 <<
        // 5 | 1 = 0x21. A fixed date keeps the bytes the same on each run.
        put16(out, 0x21); // 1980-01-01
        put32(out, crc);
        put32(out, size);
        put32(out, size);
        put16(out, nameLength);
        put16(out, 0);
        out += e.name;
        out += e.data;

        // An explicit mode wins over `link`, and `link` over a trailing slash in the name.
        const std::uint32_t mode = e.mode ? *e.mode
                                   : e.link ? 0120777u
                                            : (!e.name.empty() && e.name.back() == '/' ? 040755u : 0100644u);
        put32(central, 0x02014b50);
        put16(central, (3u << 8) | 20u); // made on Unix
        put16(central, 20);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0x21);
        put32(central, crc);
        put32(central, size);
        put32(central, size);
        put16(central, nameLength);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        // Unix modes sit in the upper half of the external attributes: 0100644 is 0x81A4, stored
        // as 0x81A40000.
        put32(central, mode << 16);
        put32(central, offset);
        central += e.name;
    }
    // Must be read before the directory is appended, as it is where the directory starts.
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

} // namespace paw::test
