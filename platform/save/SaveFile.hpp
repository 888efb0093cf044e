#pragma once

#include "engine/math/OrderedMap.hpp"
#include "platform/save/DamagedRows.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveEncoding.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

// The game's save file: typed values under text keys, one row per key in the table "save_file"
// (key TEXT PRIMARY KEY, type INTEGER, value BLOB; see SaveEncoding.hpp for the bytes).
//
// A save replaces the key's old value and type; it returns false (and logs) when it could not be
// written. Saving the value and type the key already holds writes nothing. Outside a batch it is committed
// when it returns. Inside a SaveBatch it joins the batch's one transaction, and reads see it at once. The
// rule the game relies on: a save that returned survives a kill of the process once its batch has ended (at
// once when there is none), and a batch is all or nothing, so a kill in the middle of a new-day reset never
// leaves half of it on disk. A write that fails inside a batch rolls the whole batch back, and the batch's
// later writes are refused; what the game holds in memory stays as it was written.
//
// A load returns the caller's fallback when the key is missing, and also, with an error line
// "SaveFile.load...: key '...' ..." (never the value), when the key holds another type, a row the
// game did not write, bytes that do not decode (a number that is not finite included), or SQLite
// fails; every such row but a missing one is first copied into kDamagedTable. Nothing throws. One save file
// per database: the batch is the connection's transaction, so the preference store cannot commit while one is
// open (its changes stay pending for its next save).
class SaveFile {
public:
    static constexpr std::string_view kTable = "save_file";
    static constexpr std::string_view kDamagedTable = damagedRows::kTable;

    using IntArray = std::vector<std::int32_t>;
    using FloatArray = std::vector<float>;
    using IntList = std::vector<std::int32_t>;
    using StringList = std::vector<std::string>;
    using FloatArrayList = std::vector<std::vector<float>>;
    using IntIntMap = engine::OrderedMap<std::int32_t, std::int32_t>;
    using IntFloatMap = engine::OrderedMap<std::int32_t, float>;
    using StringIntMap = engine::OrderedMap<std::string, std::int32_t>;
    using StringStringMap = engine::OrderedMap<std::string, std::string>;
    using StringIntArrayMap = engine::OrderedMap<std::string, std::vector<std::int32_t>>;

    explicit SaveFile(SaveDatabase& db);

    bool exists(std::string_view key);
    // The type the key was saved with; nullopt when missing or not one of ours.
    std::optional<SaveType> typeOf(std::string_view key);
    // Every key, in key order.
    std::vector<std::string> keys();
    void remove(std::string_view key);
    // Deletes the whole save file (every key of this table; the preference store is not touched).
    void deleteAll();

    std::int32_t loadInt(std::string_view key, std::int32_t fallback = 0);
    std::int64_t loadLong(std::string_view key, std::int64_t fallback = 0);
    // A value now kept as a long that older saves kept as an int (a time stamp): either is read.
    std::int64_t loadLongOrOldInt(std::string_view key, std::int64_t fallback = 0);
    float loadFloat(std::string_view key, float fallback = 0.0f);
    std::string loadString(std::string_view key, std::string fallback = {});
    IntArray loadIntArray(std::string_view key, IntArray fallback = {});
    FloatArray loadFloatArray(std::string_view key, FloatArray fallback = {});
    IntList loadIntList(std::string_view key, IntList fallback = {});
    StringList loadStringList(std::string_view key, StringList fallback = {});
    FloatArrayList loadFloatArrayList(std::string_view key, FloatArrayList fallback = {});
    IntIntMap loadIntIntMap(std::string_view key, IntIntMap fallback = {});
    IntFloatMap loadIntFloatMap(std::string_view key, IntFloatMap fallback = {});
    StringIntMap loadStringIntMap(std::string_view key, StringIntMap fallback = {});
    StringStringMap loadStringStringMap(std::string_view key, StringStringMap fallback = {});
    StringIntArrayMap loadStringIntArrayMap(std::string_view key, StringIntArrayMap fallback = {});

    bool saveInt(std::string_view key, std::int32_t value);
    bool saveLong(std::string_view key, std::int64_t value);
    bool saveFloat(std::string_view key, float value);
    bool saveString(std::string_view key, std::string_view value);
    bool saveIntArray(std::string_view key, const IntArray& value);
    bool saveFloatArray(std::string_view key, const FloatArray& value);
    bool saveIntList(std::string_view key, const IntList& value);
    bool saveStringList(std::string_view key, const StringList& value);
    bool saveFloatArrayList(std::string_view key, const FloatArrayList& value);
    bool saveIntIntMap(std::string_view key, const IntIntMap& value);
    bool saveIntFloatMap(std::string_view key, const IntFloatMap& value);
    bool saveStringIntMap(std::string_view key, const StringIntMap& value);
    bool saveStringStringMap(std::string_view key, const StringStringMap& value);
    bool saveStringIntArrayMap(std::string_view key, const StringIntArrayMap& value);

private:
    friend class SaveBatch;
    friend class ActionSaveBatch;
    void beginBatch();
    // `unwinding`: the scope ends by an exception, which fails the batch. At the outermost end of a
    // batch that has not failed, `alsoWrite` writes more in its transaction before the commit.
    // True when `alsoWrite` ran, wrote (its true) and was committed with the batch.
    bool endBatch(bool unwinding, const std::function<bool()>& alsoWrite = {});
    bool inBatch() const { return batchDepth_ > 0; }
    // Before a write: begins the open batch's transaction if it has none yet. Always true: when it
    // cannot begin, the writes go on one commit each.
    bool openBatchTransaction();
    // Copies the key's row into the damaged rows' table.
    void keepDamaged(std::string_view op, std::string_view key);
    // Whether the key's row already holds these bytes of this type.
    bool holds(std::string_view key, SaveType type, const encoding::Bytes& bytes);
    // False (and logged) when the open batch has already failed: its writes would not last.
    bool writable(std::string_view op, std::string_view key);
    void noteFailure();

    template <class T> T load(std::string_view op, std::string_view key, SaveType type, T fallback);
    template <class T> bool save(std::string_view op, std::string_view key, SaveType type, const T& value);

    SaveDatabase& db_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    bool batchUnjoined_ = false; // its transaction could not begin
    std::optional<SaveDatabase::Transaction> batch_;
};

} // namespace paw::platform
