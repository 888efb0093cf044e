/*
 * Reads and writes whole files as raw bytes for tests, and brings in the log capture and temporary
 * folder helpers.
 */
#pragma once

#include "tests/support/CapturedLog.hpp"
#include "tests/support/TempFolder.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace paw::test {

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace paw::test
