#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/World.hpp"

namespace paw {

// The creation step the persistent services share: the first copy becomes the instance and
// survives every scene load; a later copy (the first scene loaded again) ends its own timers and
// sequences and removes its object. True when `self` is the instance.
// The slot is the class's instance pointer or its class-wide name for it.
template <class Slot, class T> bool claimInstance(Slot& slot, T& self) {
    T*& instance = slot;
    if (instance && instance != &self) {
        self.stopAllSequences();
        self.cancelInvoke();
        self.world().destroy(self.gameObject());
        return false;
    }
    instance = &self;
    self.world().dontDestroyOnLoad(self.gameObject());
    return true;
}

template <class Slot, class T> void releaseInstance(Slot& slot, const T& self) {
    T*& instance = slot;
    if (instance == &self) instance = nullptr;
}

} // namespace paw
