#include "platform/save/ActionSaveBatch.hpp"

#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw::platform {

ActionSaveBatch::ActionSaveBatch(SaveFile& file, PreferenceStore& preferences)
    : file_(file), preferences_(preferences) {
    engine::ActionScope::install(this);
}

ActionSaveBatch::~ActionSaveBatch() {
    if (engine::ActionScope::installed() == this) engine::ActionScope::install(nullptr);
}

void ActionSaveBatch::begin() {
    file_.beginBatch();
}

void ActionSaveBatch::end(bool failed) {
    file_.endBatch(failed);
    if (!file_.inBatch() && preferences_.saveDeferred()) preferences_.save();
}

} // namespace paw::platform
