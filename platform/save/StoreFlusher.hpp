#pragma once

#include "engine/objects/Component.hpp"

namespace paw::platform {

class PreferenceStore;

// Saves the preference store when the game goes to the background and when it quits, so a write
// the game did not save itself survives a normal exit. Lives on a persistent object.
class StoreFlusher : public engine::Component {
public:
    explicit StoreFlusher(PreferenceStore& store) : store_(store) {}

    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    PreferenceStore& store_;
};

} // namespace paw::platform
