// Archives built from the input (names, contents, Unix modes) or the input's bytes as an archive,
// unpacked with a filter that takes every name: whatever the archive holds, nothing is written
// beside the target folder, and only plain files land in it.
#include "platform/net/ZipExtract.hpp"

#include <fuzzer/FuzzedDataProvider.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const fs::path& root() {
    // Made once per process. mkdtemp() replaces the X's in place, which is why the pattern is a
    // writable string.
    static const fs::path made = [] {
        std::string pattern = (fs::temp_directory_path() / "zip-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return made;
}

// Writes the entries the input describes; false when libzip refuses one (a name it cannot take).
bool build(FuzzedDataProvider& in, const fs::path& archive, std::string& firstName) {
    int error = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    const int count = in.ConsumeIntegralInRange(0, 4);
    // The sources borrow these bytes (the last argument of zip_source_buffer() is 0) and libzip
    // reads them only in zip_close(). The vector therefore has its full size from the start and
    // lives past the loop: growing it could move short strings.
    std::vector<std::string> contents(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string name = in.ConsumeRandomLengthString(40);
        const auto mode = in.ConsumeIntegral<std::uint16_t>();
        const bool unix = in.ConsumeBool();
        contents[static_cast<size_t>(i)] = in.ConsumeRandomLengthString(200);
        const std::string& body = contents[static_cast<size_t>(i)];
        zip_source_t* source = zip_source_buffer(z, body.data(), body.size(), 0);
        const zip_int64_t index = source ? zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_RAW) : -1;
        // A refused entry is skipped and the others still go in; false comes back only when the
        // archive cannot be opened or closed. zip_file_add() owns the source once it succeeds, so
        // it is freed here only on failure.
        if (index < 0) {
            if (source) zip_source_free(source);
            continue;
        }
        if (firstName.empty()) firstName = name;
        // The Unix mode belongs in the upper 16 bits: 0xA1FF, a symbolic link, becomes 0xA1FF0000.
        zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0,
                                         unix ? ZIP_OPSYS_UNIX : ZIP_OPSYS_DOS,
                                         static_cast<zip_uint32_t>(mode) << 16);
    }
    // A failed close leaves the handle open, so it has to be discarded.
    if (zip_close(z) == 0) return true;
    zip_discard(z);
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const fs::path archive = root() / "in.zip";
    const fs::path folder = root() / "out";
    // Emptied for each input, so that the checks below see only what this archive wrote.
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string required;
    if (in.ConsumeBool()) {
        required = in.ConsumeRandomLengthString(40);
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // extract() opens the file.
        std::ofstream(archive, std::ios::binary) << bytes;
    } else if (!build(in, archive, required)) {
        return 0;
    }
    // Built archives hold at most 4 entries of 200 bytes, so only raw archives can reach these
    // limits of 65536 and 262144 bytes.
    paw::platform::ZipRules rules{.accepts = [](std::string_view) { return true; },
                                  .required = required,
                                  .maxEntryBytes = 1 << 16,
                                  .maxTotalBytes = 1 << 18};
    paw::platform::ZipExtract::extract(archive, folder, rules);
    // An entry such as "../x" would land here, one level above the target.
    for (const auto& entry : fs::directory_iterator(root()))
        if (entry.path() != archive && entry.path() != folder) std::abort();
    // is_regular_file() follows links, so a link to a plain file needs the second test. A
    // subfolder fails the first one.
    for (const auto& entry : fs::directory_iterator(folder))
        if (!entry.is_regular_file() || entry.is_symlink()) std::abort();
    fs::remove(archive);
    return 0;
}
