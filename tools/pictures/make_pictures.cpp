// Draws the game's pictures from the picture table into PNG files the window loads by sprite name:
//
//   make-pictures TABLE PALETTE EMOJI-FONT OUT-DIR KEY
//
// Each picture is keyed by a hash of its row, the palette colours it uses and KEY (the hash of the
// tool and the font, given by tools/make-pictures). OUT-DIR/.pictures.manifest keeps the keys, so a
// run draws only the rows whose key changed and removes the pictures of rows that are gone.
#include "tools/pictures/EmojiFont.hpp"
#include "tools/pictures/PictureDrawing.hpp"
#include "tools/pictures/PictureTable.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace paw::pictures;

namespace {

constexpr const char* kManifest = ".pictures.manifest";

std::uint64_t fnv1a(std::string_view text, std::uint64_t h = 14695981039346656037ull) {
    // Bytes are read as unsigned, since a negative char would be sign-extended and change the
    // upper bits of the hash.
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string rowKey(const PictureRow& row, const Palette& palette, const std::string& toolKey) {
    std::ostringstream text;
    text << toolKey << '\n' << row.kind;
    // The fields come sorted by key, so reordering them in the table does not change the hash. A
    // value that names a palette colour is followed by its numbers, so editing that colour in the
    // header changes the key of the rows naming it.
    for (const auto& [key, value] : row.fields) {
        text << ' ' << key << '=' << value;
        if (auto colour = palette.find(value); colour != palette.end())
            text << '(' << colour->second.r << ',' << colour->second.g << ',' << colour->second.b << ','
                 << colour->second.a << ')';
    }
    std::ostringstream hex;
    hex << std::hex << fnv1a(text.str());
    return hex.str();
}

std::map<std::string, std::string> readManifest(const fs::path& file) {
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    std::string key, name;
    // Splitting on blanks works because the table reader takes a name as one word, so it holds
    // none. A missing manifest gives an empty map, and then every accepted row is drawn.
    while (in >> key >> name)
        keys[name] = key;
    return keys;
}

// Written beside, then moved over: a run stopped half-way never leaves a file that looks done.
bool writeAtomically(const fs::path& file, const std::function<bool(const fs::path&)>& write) {
    std::error_code error;
    // A name may hold folders, as in "a/b". A failure here is not tested, as the write that
    // follows then fails.
    fs::create_directories(file.parent_path(), error);
    const fs::path part = file.string() + ".part";
    if (!write(part)) return false;
    fs::rename(part, file, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: make-pictures TABLE PALETTE EMOJI-FONT OUT-DIR KEY\n";
        return 2;
    }
    const fs::path out = argv[4];
    const std::string toolKey = argv[5];
    std::vector<std::string> errors;
    const std::vector<PictureRow> rows = readPictureTable(argv[1], errors);
    const Palette palette = readPalette(argv[2]);
    if (palette.empty()) errors.push_back(std::string("no colours in ") + argv[2]);

    const std::map<std::string, std::string> made = readManifest(out / kManifest);
    std::map<std::string, std::string> keys;
    std::vector<const PictureRow*> todo;
    std::set<char32_t> codePoints;
    for (const PictureRow& row : rows) {
        // The first row of a name wins; a second would write to the same file.
        if (keys.contains(row.name)) {
            errors.push_back("line " + std::to_string(row.line) + ": a second row for " + row.name);
            continue;
        }
        keys[row.name] = rowKey(row, palette, toolKey);
        auto before = made.find(row.name);
        std::error_code error;
        // A matching key is not enough: a picture deleted by hand is drawn again.
        if (before != made.end() && before->second == keys[row.name] &&
            fs::is_regular_file(out / (row.name + ".png"), error))
            continue;
        todo.push_back(&row);
        for (char32_t c : emojiOf(row))
            codePoints.insert(c);
    }

    std::string fontError;
    // Loaded once, before the threads start, with just the code points of the rows to draw; the
    // threads share it as const.
    const EmojiFont emoji(argv[3], {codePoints.begin(), codePoints.end()}, fontError);
    if (!fontError.empty() && !codePoints.empty()) errors.push_back(fontError);

    std::mutex lock;
    std::atomic<size_t> next = 0;
    std::set<std::string> failed;
    const auto work = [&] {
        // The atomic increment gives each index to one thread, so no row is drawn twice.
        for (size_t i; (i = next++) < todo.size();) {
            const PictureRow& row = *todo[i];
            std::string why;
            cairo_surface_t* picture = drawPicture(row, palette, emoji, why);
            const bool written = picture && writeAtomically(out / (row.name + ".png"), [&](const fs::path& part) {
                return cairo_surface_write_to_png(picture, part.c_str()) == CAIRO_STATUS_SUCCESS;
            });
            if (picture) cairo_surface_destroy(picture);
            // Guards the output, `failed` and `errors`. Drawing and writing stay outside it so
            // that threads can overlap there.
            std::lock_guard<std::mutex> hold(lock);
            if (written) {
                std::cout << "made " << row.name << '\n';
                continue;
            }
            failed.insert(row.name);
            errors.push_back("line " + std::to_string(row.line) + " (" + row.name + "): " +
                             (why.empty() ? "cannot write the picture" : why));
        }
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0 when the number is unknown; the clamp then still gives one
    // thread.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned t = 0; t < count && t < todo.size(); ++t)
        threads.emplace_back(work);
    // After the joins, `failed` and `errors` can be read without the lock.
    for (std::thread& t : threads)
        t.join();

    // Runs before failed names leave `keys`; the other way round, a row that failed to draw would
    // also lose its earlier picture.
    for (const auto& [name, key] : made)
        if (!keys.contains(name)) {
            std::error_code error;
            fs::remove(out / (name + ".png"), error);
        }
    // Without a key in the manifest, a failed row is tried again on the next run.
    for (const std::string& name : failed)
        keys.erase(name);
    // With nothing to draw, each key was found in `made`, so equal sizes mean equal contents and
    // the manifest can stay.
    if (!todo.empty() || made.size() != keys.size())
        writeAtomically(out / kManifest, [&](const fs::path& part) {
            std::ofstream file(part);
            for (const auto& [name, key] : keys)
                file << key << ' ' << name << '\n';
            // Flushing first brings a write error to light before the rename replaces the old
            // manifest.
            return static_cast<bool>(file.flush());
        });
    for (const std::string& e : errors)
        std::cerr << "make-pictures: " << e << '\n';
    return errors.empty() ? 0 : 1;
}
