/*
 * Packs a few tiny entries into an archive in a scratch folder, unpacks it through a filter that
 * accepts all names, then checks the returned code and what is left on disk. Since the filter
 * never objects, a refusal has to come from the extractor's own checks. One test feeds names and
 * modes that must be refused, the other modes that must pass.
 */
#include "platform/net/ZipExtract.hpp"

#include "tests/support/TempFolder.hpp"
#include "tests/support/ZipMaker.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using paw::platform::ZipExtract;
using paw::platform::ZipRules;
using paw::test::ZipEntry;
namespace fs = std::filesystem;

namespace {

// A missing or empty file gives an empty string rather than an exception, so a file that was not
// unpacked shows up as a failed comparison.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A filter that takes every name: the function's own checks are what hold.
ZipRules permissive() {
    return {.accepts = [](std::string_view) { return true; },
            .required = "a.mp4",
            .maxEntryBytes = 1 << 20,
            .maxTotalBytes = 1 << 20};
}

int extract(const fs::path& temp, const std::vector<ZipEntry>& entries) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // extractor opens the archive.
    std::ofstream(temp / "in.zip", std::ios::binary) << paw::test::makeZip(entries);
    fs::create_directories(temp / "out");
    return ZipExtract::extract(temp / "in.zip", temp / "out", permissive());
}

TEST(ZipExtractTest, APermissiveFilterCannotMakeItWriteOutsideItsFolder) {
    const struct {
        const char* why;
        ZipEntry entry;
    } cases[] = {
        {"a parent step", {"../evil.mp4", "x"}},
        {"an absolute name", {"/tmp/pawville-zip-absolute.mp4", "x"}},
        {"a sub-folder", {"sub/a.mp4", "x"}},
        {"a backslash path", {"..\\evil.mp4", "x"}},
        {"a link", {"link.mp4", "/etc/passwd", true}},
        {"a folder by its mode", {"dir", "", false, 040755u}},
        {"a device by its mode", {"dev", "", false, 020644u}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        paw::test::TempFolder temp;
        // The required a.mp4 follows the bad entry, so the refusal cannot be put down to a missing
        // required file.
        EXPECT_EQ(extract(temp.path(), {c.entry, {"a.mp4", "video"}}), ZipExtract::Refused);
        EXPECT_TRUE(fs::is_empty(temp.path() / "out")) << "a refused archive leaves nothing";
        // A "../evil.mp4" that got through would land beside in.zip and lengthen this list.
        EXPECT_EQ(temp.files(), (std::vector<std::string>{"in.zip", "out"}));
        EXPECT_FALSE(fs::exists("/tmp/pawville-zip-absolute.mp4"));
    }
}

TEST(ZipExtractTest, EntriesWithoutAFileTypeUnpackAsPlainFiles) {
    paw::test::TempFolder temp;
    // What common writers store: permission bits only, or no mode at all.
    ASSERT_EQ(extract(temp.path(), {{"a.mp4", "video", false, 0644u},
                                    {"b.jpg", "photo", false, 0u},
                                    {"c.jpg", "typed", false, 0100600u}}),
              ZipExtract::Ok);
    EXPECT_EQ(read(temp.path() / "out" / "a.mp4"), "video");
    EXPECT_EQ(read(temp.path() / "out" / "b.jpg"), "photo");
    EXPECT_EQ(read(temp.path() / "out" / "c.jpg"), "typed");
}

} // namespace
