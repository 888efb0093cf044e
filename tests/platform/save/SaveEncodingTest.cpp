/*
 * Pins the byte format of saved values from both sides: encode is compared with bytes written out
 * by hand, and decode is fed malformed input and must give the right reason. Decode returns
 * nullptr on success and otherwise a fixed text, which the log lines of SaveFile repeat. The size
 * limits are checked on both routes, and twice through a real SaveFile, where a refused value
 * means a fallback on load and false on save.
 */
#include "platform/save/SaveEncoding.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <bit>

namespace encoding = paw::platform::encoding;
using encoding::Bytes;
using paw::platform::SaveDatabase;
using paw::platform::SaveFile;

// The bytes on disk are a format: these pin it down, little-endian and versioned.
TEST(SaveEncoding, BytesAreTheDocumentedFormat) {
    // A version byte of 1 comes first, then the payload with its lowest byte first: -2 is
    // 0xfffffffe, so fe leads.
    EXPECT_EQ(encoding::encode(std::int32_t{-2}), (Bytes{1, 0xfe, 0xff, 0xff, 0xff}));
    EXPECT_EQ(encoding::encode(std::int64_t{0x0102030405060708}), (Bytes{1, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(encoding::encode(1.0f), (Bytes{1, 0x00, 0x00, 0x80, 0x3f}));
    EXPECT_EQ(encoding::encode(std::string_view("ab")), (Bytes{1, 2, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(encoding::encode(std::vector<std::int32_t>{}), (Bytes{1, 0, 0, 0, 0}));
    EXPECT_EQ(encoding::encode(std::vector<std::int32_t>{1, 256}),
              (Bytes{1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(encoding::encode(std::vector<std::string>{"", "x"}),
              (Bytes{1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'x'}));
    // Pairs keep the order they were inserted in, b before a; sorting them would change the bytes.
    EXPECT_EQ(encoding::encode(SaveFile::StringIntMap{{"b", 1}, {"a", 2}}),
              (Bytes{1, 2, 0, 0, 0, 1, 0, 0, 0, 'b', 1, 0, 0, 0, 1, 0, 0, 0, 'a', 2, 0, 0, 0}));
}

TEST(SaveEncoding, DecodeIsTheInverseAndStrict) {
    const Bytes ok{1, 2, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0};
    std::vector<std::int32_t> v;
    EXPECT_EQ(encoding::decode(ok, v), nullptr);
    EXPECT_EQ(v, (std::vector<std::int32_t>{7, 9}));

    Bytes longer = ok;
    longer.push_back(0);
    EXPECT_STREQ(encoding::decode(longer, v), "trailing bytes");
    // Seven bytes remain for two ints that need eight, so the count itself is refused; "truncated"
    // is for a field cut short, as in the next case, where two of the four count bytes are there.
    EXPECT_STREQ(encoding::decode(Bytes(ok.begin(), ok.end() - 1), v), "count larger than the data");
    EXPECT_STREQ(encoding::decode(Bytes{1, 2, 0}, v), "truncated");
    EXPECT_STREQ(encoding::decode(Bytes{}, v), "empty value");
    EXPECT_STREQ(encoding::decode(Bytes{2, 0, 0, 0, 0}, v), "unknown encoding version");

    float f;
    EXPECT_EQ(encoding::decode(Bytes{1, 0x00, 0x00, 0xc0, 0x3f}, f), nullptr);
    EXPECT_EQ(f, 1.5f);
    // A NaN or an infinity is no number the game can use.
    EXPECT_STREQ(encoding::decode(Bytes{1, 0x01, 0x00, 0xc0, 0x7f}, f), "a number that is not finite");
    // 0xff800000 is minus infinity; the NaN checked just before it is 0x7fc00001.
    EXPECT_STREQ(encoding::decode(Bytes{1, 0x00, 0x00, 0x80, 0xff}, f), "a number that is not finite");
}

TEST(SaveEncoding, LengthFieldsCannotAskForHugeAllocations) {
    // Every count claims four billion elements; each is refused before anything is reserved.
    const Bytes huge{1, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0};
    std::string s;
    std::vector<float> fa;
    SaveFile::FloatArrayList fal;
    SaveFile::StringIntArrayMap m;
    EXPECT_STREQ(encoding::decode(huge, s), "count larger than the data");
    EXPECT_STREQ(encoding::decode(huge, fa), "count larger than the data");
    EXPECT_STREQ(encoding::decode(huge, fal), "count larger than the data");
    EXPECT_STREQ(encoding::decode(huge, m), "count larger than the data");
    // A plausible outer count with an absurd inner one.
    EXPECT_STREQ(encoding::decode(Bytes{1, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f}, fal),
                 "count larger than the data");
}

TEST(SaveEncoding, NestedValuesCannotDecodeIntoFarMoreMemoryThanTheyHold) {
    // The largest row there can be, full of empty float lists: four bytes each on disk, a whole
    // vector each in memory. Refused before the outer list is reserved.
    const std::uint32_t lists = (encoding::kMaxEncodedBytes - 4) / 4;
    // The row is built by hand: version, count in little-endian order, then four zero bytes for
    // each inner count of 0.
    Bytes row{1};
    for (int i = 0; i < 4; ++i)
        row.push_back(static_cast<std::uint8_t>(lists >> (8 * i)));
    row.resize(row.size() + std::size_t{lists} * 4, 0);
    SaveFile::FloatArrayList fal;
    EXPECT_STREQ(encoding::decode(row, fal), "decoded value too large");

    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    // Written with raw SQL under type 9, float array list, so the row gets past the encoder and
    // meets the limit on load.
    ASSERT_TRUE(db->query("INSERT INTO save_file VALUES ('petTricks', 9, ?1)").bindBlob(1, row).run());
    paw::test::CapturedLog log;
    EXPECT_TRUE(save.loadFloatArrayList("petTricks").empty());
    EXPECT_TRUE(log.contains("key 'petTricks'") && log.contains("decoded value too large")) << log.text();

    // A nested value of ordinary size still decodes.
    const SaveFile::FloatArrayList fine(1000, std::vector<float>(3, 0.5f));
    // A thousand lists of three floats take 1 + 4 + 1000 * 16 = 16,005 bytes.
    EXPECT_EQ(encoding::decode(encoding::encode(fine), fal), nullptr);
    EXPECT_EQ(fal, fine);
}

TEST(SaveEncoding, OversizedValuesAreRefused) {
    const std::string big(encoding::kMaxEncodedBytes + 1, 'x');
    // An empty result is how encode refuses: even an empty list encodes to five bytes, so it
    // cannot be mistaken for a value.
    EXPECT_TRUE(encoding::encode(std::string_view(big)).empty());
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    paw::test::CapturedLog log;
    EXPECT_FALSE(save.saveString("big", big));
    EXPECT_FALSE(save.exists("big"));
    EXPECT_TRUE(log.contains("SaveFile.saveString: key 'big' not saved: the value is over")) << log.text();
}
