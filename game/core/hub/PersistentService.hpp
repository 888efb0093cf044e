#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/World.hpp"

namespace paw {

// The creation step the persistent services share: the first copy becomes the instance and
// survives every scene load; a later copy (the first scene loaded again) ends its own timers and
// sequences and removes its object. True when `self` is the instance.
template <class T> bool claimInstance(T*& instance, T& self) {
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

template <class T> void releaseInstance(T*& instance, const T& self) {
    if (instance == &self) instance = nullptr;
}

} // namespace paw
