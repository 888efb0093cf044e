/*
 * Shares one instance and the saved screen ratio with other code, and does the bookkeeping when
 * the app pauses, quits or the object is destroyed. The quitting flag links these callbacks: it
 * decides whether a destroy counts as a scene change or as the end of a run. It also holds the
 * news of a new memory level until it is read.
 */
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void SingletonClassLifecycle::awake() {
    getOrientationRatio = device::preferences().getFloat(keys::ScreenRatio);
    claimInstance(instance, *this);
}

// A resume stamps the time as well: the flag is not looked at.
void SingletonClassLifecycle::onApplicationPause(bool /*paused*/) {
    device::saveFile().saveLong(keys::pauseUnixTime, device::clock().utcSeconds());
    quitting = true;
}

void SingletonClassLifecycle::onApplicationQuit() {
    quitting = true;
    auto& prefs = device::preferences();
    prefs.setInt(keys::hackiOS, 0);
    prefs.setInt(keys::welcome, 1);
    prefs.setInt(keys::dayOnExit, device::clock().localDayOfYear());
    prefs.save();
}

void SingletonClassLifecycle::onDestroy() {
    // Only the claimed instance may go on, or a duplicate's end would release the shared pointer
    // and raise the opened count.
    if (instance != this) return; // a second copy of the first scene
    releaseInstance(instance, *this);
    // A pause callback sets this flag too, and nothing here clears it.
    if (!quitting) {
        // Gone with a scene change: keep the marked object alive.
        if (thisOne) world().dontDestroyOnLoad(*thisOne);
        return;
    }
    device::saveFile().saveInt(keys::fortuneQ, 0);
    auto& prefs = device::preferences();
    prefs.setInt(keys::welcome, 1);
    prefs.setInt(keys::hackiOS, 0);
    // One more per finished run: 4 becomes 5.
    prefs.setInt(keys::opened, prefs.getInt(keys::opened) + 1);
    prefs.save();
    spdlog::info("SingletonClassLifecycle.onDestroy: opened {}", prefs.getInt(keys::opened));
}

void SingletonClassLifecycle::resetDiscTimeOnNewDay() {
    // Puts the shared countdown back to 45.
    timeToCountDiscInt = static_cast<int>(timeToCountDisc::time);
}

void SingletonClassLifecycle::saveNewMemoryLevel(int setInt) {
    haveNewMemory = true;
    newMemoryLevelOpen = setInt;
}

bool SingletonClassLifecycle::haveNewMemoryGet() {
    // The flag drops a second later, not at once, so other readers within that second still get
    // true.
    invoke("setNoNewMemory", 1.0f, [this] { haveNewMemory = false; });
    return haveNewMemory;
}

} // namespace paw
