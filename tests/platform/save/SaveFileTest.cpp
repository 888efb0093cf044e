/*
 * Drives SaveFile through its public saves and loads, with each value stored as a row of key, type
 * number and encoded bytes in the table save_file. A load has to find the row, match its type
 * number and decode its bytes; a failure at one of these steps gives the caller's fallback, and
 * apart from a missing key it is logged. Rows that no ordinary save would write are planted with
 * raw SQL through the same database object. Tests about lasting data close the database by ending
 * a scope and open it again, since an in-memory one would vanish.
 */
#include "platform/save/SaveFile.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

using paw::platform::SaveDatabase;
using paw::platform::SaveFile;
using paw::platform::SaveType;
using paw::test::CapturedLog;
using paw::test::TempFolder;

namespace {

// Equality that tells floats apart by their bits, so -0 and denormals must come back exactly.
bool same(float a, float b);
// The overloads are declared before the first body because the templates call each other: the map
// version needs the vector one for its values, and a list of lists needs the vector one again.
// Argument-dependent lookup would not find them, as vector lives in std and these live in an
// unnamed namespace.
template <class T> bool same(const T& a, const T& b);
template <class T> bool same(const std::vector<T>& a, const std::vector<T>& b);
template <class K, class V>
bool same(const paw::engine::OrderedMap<K, V>& a, const paw::engine::OrderedMap<K, V>& b);

// A plain == would call 0.0f and -0.0f equal and a NaN unequal to itself. As a non-template, this
// overload wins over the generic one for float arguments.
bool same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
template <class T> bool same(const T& a, const T& b) {
    return a == b;
}
// Goes element by element instead of using vector's ==, so that floats in nested lists reach the
// bitwise comparison too.
template <class T> bool same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}
template <class K, class V>
bool same(const paw::engine::OrderedMap<K, V>& a, const paw::engine::OrderedMap<K, V>& b) {
    // Equal sizes let the loop below test one iterator alone. Pairs are compared in iteration
    // order, so a map that comes back with the same pairs in another order is not the same.
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
        if (!same(ia->first, ib->first) || !same(ia->second, ib->second)) return false;
    return true;
}

const float kNaN = std::bit_cast<float>(0x7fc01234u); // a quiet NaN with a payload
const float kInf = std::numeric_limits<float>::infinity();

// One test case with its value type hidden behind std::function, so that ints, strings, lists and
// maps can share one vector. The key is passed in at call time, and the value and fallback live
// inside the two callables.
struct RoundTrip {
    std::string name;
    // Compared with typeOf after reopening, so the stored type number is checked apart from the
    // value.
    SaveType type;
    std::function<bool(SaveFile&, const std::string&)> save;
    std::function<bool(SaveFile&, const std::string&)> loadsBack;
};

// `fallback` differs from `value`, so a load that fell back is told apart from a real one.
template <class T, class Save, class Load>
RoundTrip roundTrip(std::string name, SaveType type, Save save, Load load, T value, T fallback) {
    // The lambdas capture by copy, as value, fallback and the member pointers are gone once this
    // function returns. std::invoke calls the member pointer on f with the key and the third
    // argument.
    return {std::move(name), type,
            [=](SaveFile& f, const std::string& key) { return std::invoke(save, f, key, value); },
            [=](SaveFile& f, const std::string& key) {
                return same(std::invoke(load, f, key, fallback), value);
            }};
}

std::vector<RoundTrip> allCases() {
    using S = SaveFile;
    using T = SaveType;
    const std::string nonAscii = "Пёс 🐶 über café";
    // The value type is spelled out in each call because an argument such as {} gives the compiler
    // nothing to deduce from. Each fallback must differ from its value under same(): for -0.0f the
    // fallback is 0.0f, which the bitwise comparison tells apart and == would not. The string with
    // a NUL is given its length of 3, since a bare literal would end at the NUL and leave "a".
    // Several maps are listed out of key order so that a sorted result would fail.
    return {
        roundTrip<std::int32_t>("int zero", T::Int, &S::saveInt, &S::loadInt, 0, 9),
        roundTrip<std::int32_t>("int negative", T::Int, &S::saveInt, &S::loadInt, -42, 9),
        roundTrip<std::int32_t>("int min", T::Int, &S::saveInt, &S::loadInt, INT32_MIN, 9),
        roundTrip<std::int32_t>("int max", T::Int, &S::saveInt, &S::loadInt, INT32_MAX, 9),
        roundTrip<std::int64_t>("long min", T::Long, &S::saveLong, &S::loadLong, INT64_MIN, 9),
        roundTrip<std::int64_t>("long max", T::Long, &S::saveLong, &S::loadLong, INT64_MAX, 9),
        roundTrip<std::int64_t>("long ticks", T::Long, &S::saveLong, &S::loadLong, 638'000'000'000'000'000,
                                9),
        roundTrip<float>("float", T::Float, &S::saveFloat, &S::loadFloat, 3.25f, 9.0f),
        roundTrip<float>("float negative zero", T::Float, &S::saveFloat, &S::loadFloat, -0.0f, 0.0f),
        roundTrip<float>("float denormal", T::Float, &S::saveFloat, &S::loadFloat,
                         std::numeric_limits<float>::denorm_min(), 9.0f),
        roundTrip<float>("float max", T::Float, &S::saveFloat, &S::loadFloat,
                         std::numeric_limits<float>::max(), 9.0f),
        roundTrip<std::string>("string empty", T::String, &S::saveString, &S::loadString, "", "x"),
        roundTrip<std::string>("string non-ASCII", T::String, &S::saveString, &S::loadString, nonAscii, "x"),
        roundTrip<std::string>("string with NUL", T::String, &S::saveString, &S::loadString,
                               std::string("a\0b", 3), "x"),
        roundTrip<std::string>("string long", T::String, &S::saveString, &S::loadString,
                               std::string(100'000, 'z'), "x"),
        roundTrip<S::IntArray>("int array empty", T::IntArray, &S::saveIntArray, &S::loadIntArray, {}, {1}),
        roundTrip<S::IntArray>("int array", T::IntArray, &S::saveIntArray, &S::loadIntArray,
                               {1, -2, INT32_MIN, INT32_MAX, 0}, {1}),
        roundTrip<S::FloatArray>("float array empty", T::FloatArray, &S::saveFloatArray, &S::loadFloatArray,
                                 {}, {1}),
        roundTrip<S::FloatArray>("float array", T::FloatArray, &S::saveFloatArray, &S::loadFloatArray,
                                 {1.5f, -0.0f, 1e-38f}, {1}),
        roundTrip<S::IntList>("int list empty", T::IntList, &S::saveIntList, &S::loadIntList, {}, {1}),
        roundTrip<S::IntList>("int list", T::IntList, &S::saveIntList, &S::loadIntList, {3, 2, 1, -7}, {1}),
        roundTrip<S::StringList>("string list empty", T::StringList, &S::saveStringList, &S::loadStringList,
                                 {}, {"x"}),
        roundTrip<S::StringList>("string list", T::StringList, &S::saveStringList, &S::loadStringList,
                                 {"", nonAscii, "two words", ""}, {"x"}),
        roundTrip<S::FloatArrayList>("float array list empty", T::FloatArrayList, &S::saveFloatArrayList,
                                     &S::loadFloatArrayList, {}, {{1}}),
        roundTrip<S::FloatArrayList>("float array list", T::FloatArrayList, &S::saveFloatArrayList,
                                     &S::loadFloatArrayList, {{}, {1.0f}, {-2.5f}}, {{1}}),
        roundTrip<S::IntIntMap>("int->int map empty", T::IntIntMap, &S::saveIntIntMap, &S::loadIntIntMap, {},
                                {{1, 1}}),
        roundTrip<S::IntIntMap>("int->int map order", T::IntIntMap, &S::saveIntIntMap, &S::loadIntIntMap,
                                {{5, 1}, {-3, 2}, {100, -7}, {0, INT32_MIN}}, {{1, 1}}),
        roundTrip<S::IntFloatMap>("int->float map", T::IntFloatMap, &S::saveIntFloatMap, &S::loadIntFloatMap,
                                  {{9, 0.5f}, {1, -0.0f}, {-4, -3e38f}}, {{1, 1}}),
        roundTrip<S::StringIntMap>("string->int map empty", T::StringIntMap, &S::saveStringIntMap,
                                   &S::loadStringIntMap, {}, {{"x", 1}}),
        roundTrip<S::StringIntMap>("string->int map order", T::StringIntMap, &S::saveStringIntMap,
                                   &S::loadStringIntMap, {{"zebra", 1}, {"apple", -2}, {"mango", 3}, {"", 0}},
                                   {{"x", 1}}),
        roundTrip<S::StringStringMap>("string->string map", T::StringStringMap, &S::saveStringStringMap,
                                      &S::loadStringStringMap, {{"ключ", "значение"}, {"", ""}, {"b", "a"}},
                                      {{"x", "y"}}),
        roundTrip<S::StringIntArrayMap>("string->int array map", T::StringIntArrayMap,
                                        &S::saveStringIntArrayMap, &S::loadStringIntArrayMap,
                                        {{"b", {1, 2}}, {"a", {}}, {"c", {-1}}}, {{"x", {1}}}),
    };
}

// Built from the index, so the two loops of the round trip agree on the keys and no two cases
// share one.
std::string keyOf(std::size_t i) {
    return "case" + std::to_string(i);
}

} // namespace

TEST(SaveFile, EveryTypeRoundTripsThroughReopen) {
    TempFolder dir("savefile");
    const auto cases = allCases();
    {
        auto db = SaveDatabase::open(dir.path());
        SaveFile save(*db);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            EXPECT_TRUE(cases[i].save(save, keyOf(i)));
            EXPECT_TRUE(cases[i].loadsBack(save, keyOf(i))) << "before reopening";
        }
    }
    auto db = SaveDatabase::open(dir.path());
    EXPECT_TRUE(db->persistent());
    SaveFile save(*db);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(save.exists(keyOf(i)));
        EXPECT_EQ(save.typeOf(keyOf(i)), cases[i].type);
        EXPECT_TRUE(cases[i].loadsBack(save, keyOf(i))) << "after reopening";
    }
    EXPECT_EQ(save.keys().size(), cases.size());
}

TEST(SaveFile, MissingKeyGivesFallbackQuietly) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    CapturedLog log;
    EXPECT_FALSE(save.exists("nothing"));
    EXPECT_EQ(save.typeOf("nothing"), std::nullopt);
    EXPECT_EQ(save.loadInt("nothing", 5), 5);
    EXPECT_EQ(save.loadString("nothing", "dflt"), "dflt");
    EXPECT_EQ(save.loadIntIntMap("nothing", {{1, 2}}), (SaveFile::IntIntMap{{1, 2}}));
    // A key that was not saved is an ordinary answer, so the whole sequence leaves the log empty.
    EXPECT_EQ(log.text(), "");
}

TEST(SaveFile, SaveReplacesValueAndType) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    ASSERT_TRUE(save.saveInt("coins", 10));
    ASSERT_TRUE(save.saveInt("coins", 11));
    EXPECT_EQ(save.loadInt("coins", 0), 11);
    // Saving under another type takes over the whole row, type number included, so a later loadInt
    // finds a mismatch and gives -1.
    ASSERT_TRUE(save.saveString("coins", "eleven"));
    EXPECT_EQ(save.typeOf("coins"), SaveType::String);
    EXPECT_EQ(save.loadString("coins", ""), "eleven");
    CapturedLog log;
    EXPECT_EQ(save.loadInt("coins", -1), -1);
    EXPECT_EQ(save.keys(), std::vector<std::string>{"coins"});
}

TEST(SaveFile, IntArrayAndIntListAreDistinctTypes) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    // Both are std::vector<std::int32_t> in C++, so the stored type number, 5 or 7, is what keeps
    // them apart; a load of the other kind is refused even though the bytes have the same layout.
    ASSERT_TRUE(save.saveIntArray("a", {1, 2}));
    ASSERT_TRUE(save.saveIntList("l", {3}));
    CapturedLog log;
    EXPECT_EQ(save.loadIntList("a", {9}), std::vector<std::int32_t>{9});
    EXPECT_EQ(save.loadIntArray("l", {9}), std::vector<std::int32_t>{9});
    EXPECT_TRUE(log.contains("SaveFile.loadIntList: key 'a' holds type 5 (int array), not int list"));
    EXPECT_TRUE(log.contains("SaveFile.loadIntArray: key 'l' holds type 7 (int list), not int array"));
}

TEST(SaveFile, WrongTypeReadLogsKeyButNeverValue) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    ASSERT_TRUE(save.saveString("token", "hunter2-secret"));
    CapturedLog log;
    EXPECT_EQ(save.loadInt("token", 42), 42);
    EXPECT_EQ(save.loadLong("token", 43), 43);
    EXPECT_FLOAT_EQ(save.loadFloat("token", 4.5f), 4.5f);
    EXPECT_EQ(save.loadStringList("token", {"f"}), std::vector<std::string>{"f"});
    EXPECT_EQ(save.loadStringStringMap("token", {}).size(), 0u);
    EXPECT_TRUE(log.contains("error SaveFile.loadInt: key 'token' holds type 4 (string), not int"))
        << log.text();
    EXPECT_TRUE(log.contains("SaveFile.loadStringStringMap: key 'token'"));
    // A mismatch is reported by key and type number; the stored text must not turn up in any of
    // the five reports.
    EXPECT_FALSE(log.contains("hunter2")) << log.text();
    // The value is still there for the right type.
    EXPECT_EQ(save.loadString("token", ""), "hunter2-secret");
}

namespace {

// Reads `key` with every type; each must give its fallback without a crash.
void expectFallbackForEveryType(SaveFile& save, const std::string& key) {
    // The sevens do not occur in the rows these tests plant, so getting one back means the
    // fallback was used.
    EXPECT_EQ(save.loadInt(key, 7), 7);
    EXPECT_EQ(save.loadLong(key, 7), 7);
    EXPECT_EQ(save.loadFloat(key, 7.0f), 7.0f);
    EXPECT_EQ(save.loadString(key, "7"), "7");
    EXPECT_EQ(save.loadIntArray(key, {7}), std::vector<std::int32_t>{7});
    EXPECT_EQ(save.loadFloatArray(key, {7}), std::vector<float>{7});
    EXPECT_EQ(save.loadIntList(key, {7}), std::vector<std::int32_t>{7});
    EXPECT_EQ(save.loadStringList(key, {"7"}), std::vector<std::string>{"7"});
    EXPECT_EQ(save.loadFloatArrayList(key, {{7}}), SaveFile::FloatArrayList{{7}});
    EXPECT_EQ(save.loadIntIntMap(key, {{7, 7}}), (SaveFile::IntIntMap{{7, 7}}));
    EXPECT_EQ(save.loadIntFloatMap(key, {{7, 7}}), (SaveFile::IntFloatMap{{7, 7}}));
    EXPECT_EQ(save.loadStringIntMap(key, {{"7", 7}}), (SaveFile::StringIntMap{{"7", 7}}));
    EXPECT_EQ(save.loadStringStringMap(key, {{"7", "7"}}), (SaveFile::StringStringMap{{"7", "7"}}));
    EXPECT_EQ(save.loadStringIntArrayMap(key, {{"7", {7}}}), (SaveFile::StringIntArrayMap{{"7", {7}}}));
}

} // namespace

TEST(SaveFile, RowsTheGameDidNotWriteGiveFallback) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    // Raw rows, as a foreign tool or a damaged page might leave them.
    ASSERT_TRUE(db->exec("INSERT INTO save_file VALUES ('alien', 99, x'01020304')"));
    // SQLite lets text sit in the type column. The bytes would decode as the int 1, so the type is
    // the sole fault in this row.
    ASSERT_TRUE(db->exec("INSERT INTO save_file VALUES ('textType', 'int', x'0101000000')"));
    ASSERT_TRUE(db->exec("INSERT INTO save_file VALUES ('textValue', 4, 'plain text')"));
    ASSERT_TRUE(db->exec("INSERT INTO save_file VALUES ('emptyBlob', 1, x'')"));
    // Complete but for its first byte: version 2 is refused even though an int 1 follows.
    ASSERT_TRUE(db->exec("INSERT INTO save_file VALUES ('badVersion', 1, x'0201000000')"));
    CapturedLog log;
    for (const char* key : {"alien", "textType", "textValue", "emptyBlob", "badVersion"}) {
        SCOPED_TRACE(key);
        // exists looks for the row and not for a readable value, so an unreadable key still counts
        // as present.
        EXPECT_TRUE(save.exists(key));
        expectFallbackForEveryType(save, key);
    }
    EXPECT_EQ(save.typeOf("alien"), std::nullopt);
    EXPECT_TRUE(log.contains("SaveFile.loadInt: key 'alien' holds unknown type 99"));
    EXPECT_TRUE(log.contains("SaveFile.loadInt: key 'textType' has no type number"));
    EXPECT_TRUE(log.contains("SaveFile.loadString: key 'textValue': the stored string does not decode"));
    EXPECT_TRUE(log.contains("SaveFile.loadInt: key 'badVersion': the stored int does not decode "
                             "(unknown encoding version)"));
}

TEST(SaveFile, GarbageBlobsGiveFallback) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    // A row planted as raw bytes: type is the number stored beside the key, hex the value with two
    // digits to a byte, and reason the text the decoder must give.
    struct Row {
        const char* key;
        int type;
        const char* hex;
        const char* reason;
    };
    // Every value starts with version 01 and goes wrong later. shortString claims five bytes and
    // has one. repeatedKey holds the pairs 1 to 2 and 1 to 3, so the key 1 comes twice. halfPair
    // has the key "AB" and then two of the four bytes that must follow. hugeNested has a
    // believable outer count of 1 around an inner count of 0xffffffff.
    const Row rows[] = {
        {"truncatedInt", 1, "010203", "truncated"},
        {"longInt", 1, "010100000000", "trailing bytes"},
        {"hugeString", 4, "01ffffffff41", "count larger than the data"},
        {"hugeArray", 5, "01ffffff7f00000000", "count larger than the data"},
        {"hugeNested", 9, "0101000000ffffffff", "count larger than the data"},
        {"shortString", 4, "010500000041", "count larger than the data"},
        {"repeatedKey", 10, "010200000001000000020000000100000003000000", "repeated map key"},
        {"halfPair", 12, "01010000000200000041420500", "truncated"},
    };
    for (const Row& r : rows) {
        std::vector<std::uint8_t> bytes;
        // Takes two digits at a time: "010203" becomes the bytes 1, 2, 3. Testing p[1] too stops
        // the loop before it could step past the end of an odd string.
        for (const char* p = r.hex; p[0] && p[1]; p += 2)
            bytes.push_back(std::stoi(std::string(p, 2), nullptr, 16));
        auto q = db->query("INSERT INTO save_file VALUES (?1, ?2, ?3)");
        q.bind(1, r.key).bind(2, r.type).bindBlob(3, bytes);
        ASSERT_TRUE(q.run()) << q.error();
    }
    CapturedLog log;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        // Just one of the fourteen loads matches the row's type and gets as far as decoding; the
        // others stop at the type. The expected log line therefore comes from the matching one.
        expectFallbackForEveryType(save, r.key);
        EXPECT_TRUE(log.contains(std::string("key '") + r.key + "': the stored " +
                                 std::string(paw::platform::saveTypeName(r.type)) + " does not decode (" +
                                 r.reason + ")"))
            << log.text();
    }
}

TEST(SaveFile, SqliteErrorsGiveFallbackAndFalse) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    ASSERT_TRUE(save.saveInt("coins", 3));
    // Dropped after save was set up, so the later statements on save_file fail inside SQLite. None
    // of the calls may throw.
    ASSERT_TRUE(db->exec("DROP TABLE save_file"));
    CapturedLog log;
    EXPECT_EQ(save.loadInt("coins", 8), 8);
    EXPECT_FALSE(save.saveInt("coins", 4));
    EXPECT_FALSE(save.exists("coins"));
    EXPECT_TRUE(save.keys().empty());
    save.remove("coins");
    EXPECT_TRUE(log.contains("SaveFile.loadInt: key 'coins': no such table: save_file")) << log.text();
    EXPECT_TRUE(log.contains("SaveFile.saveInt: key 'coins' not saved"));
}

TEST(SaveFile, RemoveAndDeleteAll) {
    TempFolder dir("savefile");
    {
        auto db = SaveDatabase::open(dir.path());
        SaveFile save(*db);
        ASSERT_TRUE(save.saveInt("a", 1));
        ASSERT_TRUE(save.saveString("b", "x"));
        ASSERT_TRUE(save.saveInt("c", 3));
        save.remove("a");
        save.remove("never there");
        EXPECT_FALSE(save.exists("a"));
        EXPECT_EQ(save.keys(), (std::vector<std::string>{"b", "c"}));
    }
    auto db = SaveDatabase::open(dir.path());
    SaveFile save(*db);
    EXPECT_EQ(save.keys(), (std::vector<std::string>{"b", "c"}));
    save.deleteAll();
    EXPECT_TRUE(save.keys().empty());
    EXPECT_EQ(save.loadInt("c", -1), -1);
    // The table itself outlives deleteAll, so the same object can save again without a new open.
    ASSERT_TRUE(save.saveInt("c", 4));
    EXPECT_EQ(save.loadInt("c", -1), 4);
}

TEST(SaveFile, KeysAreBoundNotSpliced) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    // Pasted into an SQL string this key would end the literal and drop the table; bound as a
    // parameter it is plain data. Two keys at the end show that the table is still there.
    const std::string nasty = "x'); DROP TABLE save_file; --";
    ASSERT_TRUE(save.saveInt(nasty, 5));
    ASSERT_TRUE(save.saveInt("other", 6));
    EXPECT_EQ(save.loadInt(nasty, 0), 5);
    EXPECT_EQ(save.loadInt("other", 0), 6);
    EXPECT_EQ(save.keys().size(), 2u);
}

// A NaN or an infinity in any float the save holds would reach the physics or the screen: the load
// falls back, says so, and keeps the row's bytes.
TEST(SaveFile, NonFiniteNumbersFallBackAndTheRowIsKept) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    using S = SaveFile;
    // plant saves the bad number through the ordinary route, which accepts it: the check for
    // finite numbers is made on loading. fellBack loads it and tells whether the fallback came
    // back.
    struct Case {
        const char* key;
        std::function<bool()> plant;
        std::function<bool()> fellBack;
    };
    // The NaN sits in the second inner list, and the whole value is refused; the good first list
    // is not handed out by itself.
    const S::FloatArrayList flowers{{1, 2}, {kNaN, 3}};
    const Case cases[] = {
        {"nanFloat", [&] { return save.saveFloat("nanFloat", kNaN); },
         [&] { return save.loadFloat("nanFloat", 9.0f) == 9.0f; }},
        {"infArray",
         [&] {
             return save.saveFloatArray("infArray", {1.0f, kInf});
         },
         [&] { return save.loadFloatArray("infArray", {4.0f}) == S::FloatArray{4.0f}; }},
        {"flowerList", [&] { return save.saveFloatArrayList("flowerList", flowers); },
         [&] { return save.loadFloatArrayList("flowerList").empty(); }},
        {"rpgStats",
         [&] {
             return save.saveIntFloatMap("rpgStats", {{1, 0.5f}, {2, -kInf}});
         },
         [&] {
             return save.loadIntFloatMap("rpgStats", {{7, 7.0f}}).at(7) == 7.0f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(c.plant());
        // A new log for each case, begun after the planting, so the messages can only come from
        // this load.
        CapturedLog log;
        EXPECT_TRUE(c.fellBack());
        EXPECT_TRUE(log.contains("a number that is not finite")) << log.text();
        EXPECT_TRUE(
            log.contains(std::string("key '") + c.key + "': its bytes are kept in table 'damaged_rows'"))
            << log.text();
    }
    auto q = db->query("SELECT count(*) FROM damaged_rows");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.columnInt64(0), 4);
}

// A row that does not decode is copied bytes and all, once, before the game's default replaces it.
TEST(SaveFile, AnUndecodableRowIsKeptInTheDamagedRowsBeforeTheDefaultReplacesIt) {
    TempFolder dir("damaged");
    // Version 1 and a count of 5, then a single byte: five int pairs would need 40.
    const std::vector<std::uint8_t> garbage{0x01, 0x05, 0x00, 0x00, 0x00, 0x2a};
    {
        auto db = SaveDatabase::open(dir.path());
        SaveFile save(*db);
        auto q = db->query("INSERT INTO save_file VALUES ('itemStock', ?1, ?2)");
        q.bind(1, static_cast<std::int64_t>(SaveType::IntIntMap)).bindBlob(2, garbage);
        ASSERT_TRUE(q.run());
    }
    auto db = SaveDatabase::open(dir.path());
    SaveFile save(*db);
    CapturedLog log;
    const SaveFile::IntIntMap fallback{{60, 0}};
    // The first read makes the copy; the next two find the row as bad as before and must not copy
    // it again.
    for (int read = 0; read < 3; ++read)
        EXPECT_TRUE(same(save.loadIntIntMap("itemStock", fallback), fallback));
    EXPECT_TRUE(log.contains("SaveFile.loadIntIntMap: key 'itemStock': its bytes are kept in table "
                             "'damaged_rows' of '" +
                             (dir.path() / "save.db").string() + "'"))
        << log.text();
    // This overwrites the damaged row in save_file, so from here on damaged_rows holds the sole
    // copy of its bytes.
    ASSERT_TRUE(save.saveIntIntMap("itemStock", fallback));

    auto q = db->query("SELECT key, type, value, time FROM damaged_rows");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.columnText(0), "itemStock");
    EXPECT_EQ(q.columnInt64(1), static_cast<std::int64_t>(SaveType::IntIntMap));
    const auto kept = q.columnBlob(2);
    EXPECT_EQ(std::vector<std::uint8_t>(kept.begin(), kept.end()), garbage);
    // The time depends on the clock, so its length of 20 characters is checked and not its value.
    EXPECT_EQ(q.columnText(3).size(), std::string_view("2026-01-01T00:00:00Z").size());
    EXPECT_FALSE(q.next()) << "read three times, kept once";
}

TEST(SaveFile, AStampKeptAsALongReadsOldIntsAsTheyAre) {
    auto db = SaveDatabase::openInMemory();
    SaveFile save(*db);
    // 1,700,000,000 still fits in 32 bits, whose limit is 2,147,483,647; the 4,102,444,800 saved
    // next does not and needs a long.
    ASSERT_TRUE(save.saveInt("old", 1'700'000'000));
    ASSERT_TRUE(save.saveLong("new", 4'102'444'800)); // 2100
    // Accepts either stored type: an int is widened as it stands, and a missing key gives the
    // fallback.
    EXPECT_EQ(save.loadLongOrOldInt("old"), 1'700'000'000);
    EXPECT_EQ(save.loadLongOrOldInt("new"), 4'102'444'800);
    EXPECT_EQ(save.loadLongOrOldInt("missing", 5), 5);
}
