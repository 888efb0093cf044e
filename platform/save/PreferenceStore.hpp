#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace paw::platform {

class SaveDatabase;

// The preference store: ints, floats and strings under text keys, in the table "preferences" of
// the save database (same row layout and value bytes as the save file).
//
// Everything is read into memory at construction. Writes and deletes change memory only, and reads
// see them at once; save() writes every change since the last save in one transaction. Changes not
// saved are lost when the game stops. deleteAll() empties memory at once (reads answer defaults)
// and empties the table at the next save(), together with any writes made after it.
//
// A key read as another type than it holds answers the default and logs an error line. A row that
// does not decode is left out and copied into the damaged rows' table (DamagedRows.hpp). Setting the
// value a key already holds changes nothing.
class PreferenceStore {
public:
    static constexpr std::string_view kTable = "preferences";

    explicit PreferenceStore(SaveDatabase& db);

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the changes in one transaction. On failure (logged) nothing is written and the changes
    // stay pending for the next save().
    bool save();
    // Whether there are changes that save() would write.
    bool hasUnsavedChanges() const { return clearPending_ || !dirty_.empty(); }
    // A save() asked for inside a save batch, not yet done: the batch's end does it.
    bool saveDeferred() const { return saveDeferred_; }
    // While held (an action runs), a save() waits for the action's end, as inside a batch.
    void holdSaves(bool held) { held_ = held; }
    // Writes the pending changes in the transaction the caller has open, all or none (logged);
    // they stay pending until markSaved() says that transaction was committed.
    bool writeInOpenTransaction();
    void markSaved();

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void set(std::string_view key, Value value);
    bool writeChanges();
    const Value* lookup(std::string_view op, std::string_view key, std::size_t wanted) const;

    SaveDatabase& db_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_; // keys set or deleted since the last save
    bool clearPending_ = false;
    bool saveDeferred_ = false;
    bool held_ = false;
};

} // namespace paw::platform
