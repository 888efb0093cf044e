/*
 * Turns the outermost engine action into one save batch and adds the preference save held back
 * during it to the same commit.
 */
#include "platform/save/ActionSaveBatch.hpp"

#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::platform {

ActionSaveBatch::ActionSaveBatch(SaveFile& file, PreferenceStore& preferences)
    : file_(file), preferences_(preferences) {
    engine::ActionScope::install(this);
}

ActionSaveBatch::~ActionSaveBatch() {
    // Another hook may have been installed since; that one stays.
    if (engine::ActionScope::installed() == this) engine::ActionScope::install(nullptr);
}

void ActionSaveBatch::begin() {
    if (depth_++ == 0) preferences_.holdSaves(true);
    file_.beginBatch();
}

void ActionSaveBatch::end(bool failed) {
    // With two nested actions the first end leaves depth 1 and closes only the inner batch; the
    // second goes on to the preferences.
    if (--depth_ > 0) {
        file_.endBatch(failed);
        return;
    }
    preferences_.holdSaves(false);
    if (!preferences_.saveDeferred()) {
        file_.endBatch(failed);
        return;
    }
    // The preferences the action saved land in its commit; should that fail, on their own.
    if (file_.endBatch(failed, [this] { return preferences_.writeInOpenTransaction(); }))
        preferences_.markSaved();
    else
        preferences_.save();
}

} // namespace paw::platform
