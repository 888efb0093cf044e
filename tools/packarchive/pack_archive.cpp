// Packs files at the top level of a zip archive, stored (a video barely compresses), the way the
// game's storage serves the second breed: pack-archive <archive> <file>...
#include <zip.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pack-archive <archive> <file>...\n");
        return 2;
    }
    std::filesystem::remove(argv[1]);
    int error = 0;
    zip_t* archive = zip_open(argv[1], ZIP_CREATE | ZIP_EXCL, &error);
    if (!archive) {
        std::fprintf(stderr, "pack-archive: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path file(argv[i]);
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, file.filename().c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 ||
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) < 0) {
            std::fprintf(stderr, "pack-archive: cannot add %s: %s\n", argv[i], zip_strerror(archive));
            if (source && index < 0) zip_source_free(source);
            zip_discard(archive);
            return 1;
        }
    }
    if (zip_close(archive) < 0) {
        std::fprintf(stderr, "pack-archive: cannot write %s: %s\n", argv[1], zip_strerror(archive));
        zip_discard(archive);
        return 1;
    }
    return 0;
}
