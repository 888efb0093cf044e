#include "engine/objects/ActionScope.hpp"

#include <exception>

namespace paw::engine {

namespace {
ActionScope::Hook* currentHook = nullptr;
} // namespace

void ActionScope::install(Hook* hook) {
    currentHook = hook;
}

ActionScope::Hook* ActionScope::installed() {
    return currentHook;
}

// The hook is taken once: one installed mid-scope does not get an end without its begin.
ActionScope::ActionScope() : hook_(currentHook), exceptionsAtStart_(std::uncaught_exceptions()) {
    if (hook_) hook_->begin();
}

ActionScope::~ActionScope() {
    if (hook_) hook_->end(std::uncaught_exceptions() > exceptionsAtStart_);
}

} // namespace paw::engine
