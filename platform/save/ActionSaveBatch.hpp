#pragma once

#include "engine/objects/ActionScope.hpp"

namespace paw::platform {

class PreferenceStore;
class SaveFile;

// Makes every action the engine runs one save batch: a payment and what it buys land in one commit
// or none. A preference store save asked for during the action is written in the same commit.
// Installed while it lives (the device's, one at a time).
class ActionSaveBatch : public engine::ActionScope::Hook {
public:
    ActionSaveBatch(SaveFile& file, PreferenceStore& preferences);
    ~ActionSaveBatch() override;
    ActionSaveBatch(const ActionSaveBatch&) = delete;
    ActionSaveBatch& operator=(const ActionSaveBatch&) = delete;

    void begin() override;
    void end(bool failed) override;

private:
    SaveFile& file_;
    PreferenceStore& preferences_;
    int depth_ = 0; // of nested actions
};

} // namespace paw::platform
