/*
 * Connects a component to its object and world. Timers and sequences are kept by the world with
 * this component as their owner, so the methods here only forward to it; setEnabled alone decides
 * anything itself.
 */
#include "engine/objects/Component.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

// Under an inactive object, or before awake when switching on, only the flag changes and no hook
// runs. enabledCalled_ keeps onEnable and onDisable paired, so neither runs twice in a row.
void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!gameObject_->activeInHierarchy()) return;
    if (on && awoken_ && !enabledCalled_) {
        // The live list is updated before the hook in both directions, so code run by the hook
        // already finds the new state there.
        world().markLive(*this, true);
        onEnable();
    } else if (!on && enabledCalled_) {
        world().markLive(*this, false);
        onDisable();
    }
}

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
    // The period of -1 marks a timer that does not repeat.
    world().timers().schedule(this, std::move(name), delay, -1, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
    world().timers().schedule(this, std::move(name), delay, period, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) { world().timers().cancel(this, name); }
void Component::cancelInvoke() { world().timers().cancelAll(this); }
bool Component::isInvoking(std::string_view name) const { return world().timers().pending(this, name); }
bool Component::isInvoking() const { return world().timers().pending(this); }

SequenceHandle Component::startSequence(Sequence sequence) { return world().startSequence(*this, std::move(sequence)); }
void Component::stopSequence(SequenceHandle handle) { world().stopSequence(handle); }
void Component::stopAllSequences() { world().stopSequencesOf(*this); }

} // namespace paw::engine
