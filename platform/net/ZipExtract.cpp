/*
 * Unpacks an archive in three passes: the whole directory is checked against the rules, each entry
 * is streamed into a .part file, then the finished files are renamed. Nothing is written until
 * every entry has passed the check. The byte caps are tested twice, on the sizes the archive
 * declares and again on what decompression yields. One result code runs through the first two
 * passes, and the first failure stops the work.
 */
#include "platform/net/ZipExtract.hpp"

#include <spdlog/spdlog.h>
#include <zip.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace paw::platform {

namespace {
struct ArchiveCloser {
    // Discarding closes the archive without writing anything back, which fits one opened
    // read-only.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

struct Entry {
    zip_uint64_t index;
    std::string name;
};

Archive openArchive(const std::filesystem::path& path) {
    int error = 0;
    // ZIP_CHECKCONS makes libzip compare its headers with each other, so an inconsistent archive
    // already fails here.
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!z) {
        // zip_open gives only a number; the error object turns it into text and owns that text, so
        // it is logged before the object is released.
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        spdlog::error("ZipExtract.open: {}: {}", path.filename().string(), zip_error_strerror(&e));
        zip_error_fini(&e);
    }
    return Archive(z);
}

// A link, folder or device. Many writers store only the permission bits: no type at all is a
// plain file.
bool isSpecial(zip_t* z, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as special, so the entry is refused.
    if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) != 0) return true;
    // Only entries marked as Unix are taken to carry a Unix mode. A folder from another system is
    // still caught by the slash that ends its name.
    if (system != ZIP_OPSYS_UNIX) return false;
    // The mode sits in the upper 16 bits. 0xA1FF0000 gives 0120777, whose type is a link, so it is
    // special; 0x81A40000 gives 0100644, a regular file.
    const mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG;
}

// A name that stays in the folder: no path separators, no "." or "..", nothing empty.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// The entries the rules take, or an error code.
int checkedEntries(zip_t* z, const ZipRules& rules, std::vector<Entry>& entries) {
    std::set<std::string> seen;
    std::int64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        // The valid bits tell which fields libzip filled in; name and size are both needed below.
        if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            spdlog::error("ZipExtract.validate: entry {} is unreadable", i);
            return ZipExtract::Damaged;
        }
        // The name is recorded only after the filter has accepted it, and a failed insert means it
        // came before. Without a filter every entry is refused.
        const std::string name = st.name;
        // Checked here whatever the caller's filter lets through.
        if (!isPlainName(name) || !rules.accepts || !rules.accepts(name) || !seen.insert(name).second ||
            isSpecial(z, index)) {
            spdlog::error("ZipExtract.validate: refused entry \"{}\"", name);
            return ZipExtract::Refused;
        }
        total += static_cast<std::int64_t>(st.size);
        // A size equal to its cap passes. With caps of 10 per entry and 15 in total, entries of 8
        // and 9 bytes fail at the second, since the total reaches 17.
        if (static_cast<std::int64_t>(st.size) > rules.maxEntryBytes || total > rules.maxTotalBytes) {
            spdlog::error("ZipExtract.validate: \"{}\" is larger than allowed", name);
            return ZipExtract::TooLarge;
        }
        entries.push_back({index, name});
    }
    // Only accepted names are in the set, so the required file must pass the filter too. An empty
    // archive ends here as Missing.
    if (!seen.contains(rules.required)) {
        spdlog::error("ZipExtract.validate: \"{}\" is missing", rules.required);
        return ZipExtract::Missing;
    }
    return ZipExtract::Ok;
}

std::filesystem::path partialOf(const std::filesystem::path& target) {
    std::filesystem::path p = target;
    // Appends to the file name itself, so a.png becomes a.png.part in the same folder and the
    // later rename stays within one file system.
    p += ".part";
    return p;
}

// Copies one entry into a fresh file, counting what really comes out rather than trusting the
// header; libzip checks the CRC at the end of the entry.
int writeEntry(zip_t* z, const Entry& entry, const std::filesystem::path& to, const ZipRules& rules,
               std::int64_t& total) {
    std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(z, entry.index, 0));
    if (!in) return ZipExtract::Damaged;
    ::unlink(to.c_str());
    // O_EXCL makes the open fail if anything is at the path again after the unlink, so the bytes
    // always go to a newly created file.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return ZipExtract::CannotWrite;
    std::int64_t written = 0;
    char buffer[1 << 16];
    int result = ZipExtract::Ok;
    for (;;) {
        // A negative count also covers a CRC mismatch, which shows only once the entry has been
        // read to its end.
        const zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            result = ZipExtract::Damaged;
            break;
        }
        if (n == 0) break;
        written += n;
        total += n;
        // Tested before the write, so the chunk that crosses a cap never reaches the disk. The
        // total carries over from entry to entry.
        if (written > rules.maxEntryBytes || total > rules.maxTotalBytes) {
            result = ZipExtract::TooLarge;
            break;
        }
        if (::write(fd, buffer, static_cast<size_t>(n)) != n) {
            result = ZipExtract::CannotWrite;
            break;
        }
    }
    // Closing can report a write error that came late; an earlier error keeps its own code.
    if (::close(fd) != 0 && result == ZipExtract::Ok) result = ZipExtract::CannotWrite;
    return result;
}
} // namespace

int ZipExtract::extract(const std::filesystem::path& archive, const std::filesystem::path& folder,
                        const ZipRules& rules) {
    Archive z = openArchive(archive);
    if (!z) return CannotOpen;
    std::vector<Entry> entries;
    int result = checkedEntries(z.get(), rules, entries);
    std::vector<std::filesystem::path> written;
    std::int64_t total = 0;
    for (const Entry& entry : entries) {
        if (result != Ok) break;
        // Listed before it is written, so a file that fails halfway is also cleaned up. The
        // position matches the entry's, which the renaming relies on.
        written.push_back(partialOf(folder / entry.name));
        result = writeEntry(z.get(), entry, written.back(), rules, total);
        if (result != Ok)
            spdlog::error("ZipExtract.extract: \"{}\" could not be unpacked ({})", entry.name, result);
    }
    std::error_code ec;
    if (result != Ok) {
        for (const auto& p : written)
            std::filesystem::remove(p, ec);
        return result;
    }
    // The required file goes last, so its presence means the rest is in place too.
    bool moved = true;
    // Moves either the required file or all the others, depending on the argument.
    auto place = [&](bool required) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if ((entries[i].name == rules.required) != required) continue;
            std::filesystem::rename(written[i], folder / entries[i].name, ec);
            moved = moved && !ec;
        }
    };
    place(false);
    place(true);
    if (!moved) {
        spdlog::error("ZipExtract.extract: cannot move the files into place");
        for (const auto& p : written)
            std::filesystem::remove(p, ec);
        return CannotWrite;
    }
    return Ok;
}

} // namespace paw::platform
