// Hostile bytes against the save database, the save file and the preference store.
// The first byte picks the use of the rest: even, it is the whole database file; odd, it is a list of
// rows inserted into a valid database. Either way every key is then read with every type, and the
// rest is also decoded directly as every type. Nothing may crash, leak, hang or throw, and a value
// that decodes must encode back to exactly the same bytes.
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveEncoding.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using paw::platform::PreferenceStore;
using paw::platform::SaveDatabase;
using paw::platform::SaveFile;
namespace encoding = paw::platform::encoding;

namespace {

fs::path workDir() {
    // tmpfs when there is one: each input writes a database.
    static const fs::path dir = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("pawville-fuzz-" + std::to_string(::getpid()));
    }();
    return dir;
}

template <class T> void decodeCanonically(std::span<const std::uint8_t> bytes) {
    T value{};
    if (encoding::decode(bytes, value)) return;
    const encoding::Bytes again = encoding::encode(value);
    if (again.size() != bytes.size() || !std::equal(again.begin(), again.end(), bytes.begin())) std::abort();
}

void decodeAsEveryType(std::span<const std::uint8_t> bytes) {
    decodeCanonically<std::int32_t>(bytes);
    decodeCanonically<std::int64_t>(bytes);
    decodeCanonically<float>(bytes);
    decodeCanonically<std::string>(bytes);
    decodeCanonically<SaveFile::IntArray>(bytes);
    decodeCanonically<SaveFile::FloatArray>(bytes);
    decodeCanonically<SaveFile::StringList>(bytes);
    decodeCanonically<SaveFile::FloatArrayList>(bytes);
    decodeCanonically<SaveFile::IntIntMap>(bytes);
    decodeCanonically<SaveFile::IntFloatMap>(bytes);
    decodeCanonically<SaveFile::StringIntMap>(bytes);
    decodeCanonically<SaveFile::StringStringMap>(bytes);
    decodeCanonically<SaveFile::StringIntArrayMap>(bytes);
}

void readEverything(SaveDatabase& db) {
    SaveFile save(db);
    for (const std::string& key : save.keys()) {
        (void)save.exists(key);
        (void)save.typeOf(key);
        (void)save.loadInt(key);
        (void)save.loadLong(key);
        (void)save.loadFloat(key);
        (void)save.loadString(key);
        (void)save.loadIntArray(key);
        (void)save.loadFloatArray(key);
        (void)save.loadIntList(key);
        (void)save.loadStringList(key);
        (void)save.loadFloatArrayList(key);
        (void)save.loadIntIntMap(key);
        (void)save.loadIntFloatMap(key);
        (void)save.loadStringIntMap(key);
        (void)save.loadStringStringMap(key);
        (void)save.loadStringIntArrayMap(key);
    }
    PreferenceStore prefs(db); // reads its whole table
    (void)prefs.getInt("a");
    (void)prefs.getFloat("a");
    (void)prefs.getString("a");
    // Writing must still work (or fail cleanly) on whatever was opened.
    (void)save.saveStringIntMap("fuzz", {{"b", 2}, {"a", 1}});
    (void)save.loadStringIntMap("fuzz");
    prefs.setInt("fuzz", 1);
    (void)prefs.save();
}

// Rows: [flags][key length][key][value length, 2 bytes LE][value]... Flags: low 4 bits the type
// tag, 0x40 the preference table instead of the save file's, 0x80 "prefix the version byte".
void insertRows(SaveDatabase& db, std::span<const std::uint8_t> in) {
    SaveFile create(db);
    PreferenceStore createToo(db);
    std::size_t pos = 0;
    while (in.size() - pos >= 4) {
        const std::uint8_t flags = in[pos];
        const std::size_t keyLen = std::min<std::size_t>(in[pos + 1], in.size() - pos - 2);
        const std::string key(reinterpret_cast<const char*>(in.data() + pos + 2), keyLen);
        pos += 2 + keyLen;
        if (in.size() - pos < 2) break;
        const std::size_t valueLen = std::min<std::size_t>(in[pos] | (in[pos + 1] << 8), in.size() - pos - 2);
        pos += 2;
        encoding::Bytes value;
        if (flags & 0x80) value.push_back(encoding::kEncodingVersion);
        value.insert(value.end(), in.begin() + pos, in.begin() + pos + valueLen);
        pos += valueLen;
        auto q = db.query((flags & 0x40) ? "INSERT OR REPLACE INTO preferences VALUES (?1, ?2, ?3)"
                                         : "INSERT OR REPLACE INTO save_file VALUES (?1, ?2, ?3)");
        q.bind(1, key).bind(2, flags & 0x0f).bindBlob(3, value);
        (void)q.run();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    decodeAsEveryType(rest);

    const fs::path dir = workDir();
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    if (data[0] % 2 == 0) {
        {
            std::ofstream out(dir / SaveDatabase::kFileName, std::ios::binary);
            out.write(reinterpret_cast<const char*>(rest.data()), static_cast<std::streamsize>(rest.size()));
        }
        auto db = SaveDatabase::open(dir);
        readEverything(*db);
    } else {
        auto db = SaveDatabase::open(dir);
        insertRows(*db, rest);
        readEverything(*db);
    }
    fs::remove_all(dir, ec);
    return 0;
}
