/*
 * Plays the states of a shared controller on one object. Each update takes at most one transition,
 * then moves normalised time on, fires the events passed, applies the curves and runs the update
 * hooks. Hooks and events may call back into play or setController, so each switch raises `pass_`;
 * code that called out compares it with the number it started with and stops when they differ.
 * Time counts on over loops, so 2.25 is a quarter into the third round.
 */
#include "engine/animation/Animator.hpp"

#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace paw::engine {

namespace {
using Kind = AnimatorController::Parameter::Kind;

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Trigger:
        return "trigger";
    case Kind::Bool:
        return "bool";
    case Kind::Int:
        return "int";
    case Kind::Float:
        return "float";
    }
    return "";
}
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    resetParameters();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ++pass_; // whatever a hook of the old controller was doing ends here
    // With no state set, the switch below runs no exit hooks for the old controller's state. An
    // inactive animator stays without one until onEnable.
    state_.reset();
    resetOnEnable_ = false;
    warned_.clear();
    resetParameters();
    if (isActiveAndEnabled() && controller_ && !controller_->states().empty())
        switchTo(controller_->defaultState(), 0);
}

void Animator::resetParameters() {
    // A copy, so values set here do not reach others sharing the controller. Conditions find a
    // parameter by its index, so the order must stay the controller's.
    parameters_ = controller_ ? controller_->parameters() : std::vector<Parameter>{};
}

// ---- parameters ----

void Animator::warnOnce(const char* operation, std::string_view name, std::string_view what) const {
    // Insert reports whether the pair of operation and name is new, so a call repeated each frame
    // logs once until the controller is replaced.
    if (warned_.insert(std::string(operation) + ':' + std::string(name)).second)
        spdlog::warn("Animator.{}: no {} '{}' on '{}'", operation, what, name, this->name());
}

// Name and kind must both match: getInteger on a bool parameter warns and finds nothing. The
// pointer goes into `parameters_` and is good only until the next reset.
const Animator::Parameter* Animator::parameter(std::string_view name, Kind kind,
                                               const char* operation) const {
    for (const Parameter& p : parameters_)
        if (p.name == name && p.kind == kind) return &p;
    warnOnce(operation, name, std::string(kindName(kind)) + " parameter");
    return nullptr;
}

Animator::Parameter* Animator::parameter(std::string_view name, Kind kind, const char* operation) {
    return const_cast<Parameter*>(std::as_const(*this).parameter(name, kind, operation));
}

void Animator::setTrigger(std::string_view name) {
    if (Parameter* p = parameter(name, Kind::Trigger, "setTrigger")) p->flag = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (Parameter* p = parameter(name, Kind::Trigger, "resetTrigger")) p->flag = false;
}

void Animator::setBool(std::string_view name, bool value) {
    if (Parameter* p = parameter(name, Kind::Bool, "setBool")) p->flag = value;
}

bool Animator::getBool(std::string_view name) const {
    const Parameter* p = parameter(name, Kind::Bool, "getBool");
    return p && p->flag;
}

void Animator::setInteger(std::string_view name, int value) {
    if (Parameter* p = parameter(name, Kind::Int, "setInteger")) p->integer = value;
}

int Animator::getInteger(std::string_view name) const {
    const Parameter* p = parameter(name, Kind::Int, "getInteger");
    return p ? p->integer : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (Parameter* p = parameter(name, Kind::Float, "setFloat")) p->number = value;
}

float Animator::getFloat(std::string_view name) const {
    const Parameter* p = parameter(name, Kind::Float, "getFloat");
    return p ? p->number : 0;
}

// ---- states ----

void Animator::play(std::string_view state, float normalizedTime) {
    auto index = controller_ ? controller_->findState(state) : std::nullopt;
    if (!index) {
        warnOnce("play", state, "state");
        return;
    }
    // Playing the state already current leaves it and enters it again, hooks included.
    switchTo(*index, normalizedTime);
}

bool Animator::hasState(std::string_view state) const {
    return controller_ && controller_->findState(state).has_value();
}

const std::string& Animator::currentStateName() const {
    // Lives as long as the program, so the returned reference stays good when there is no state.
    static const std::string none;
    return state_ ? current().name : none;
}

float Animator::clipLength(std::string_view clip) const {
    auto length = controller_ ? controller_->clipLength(clip) : std::nullopt;
    if (!length) warnOnce("clipLength", clip, "clip");
    return length.value_or(0);
}

// ---- life ----

void Animator::onEnable() {
    // The reset asked for by onDisable is done here, so state and parameters can still be read
    // while the object is disabled. Without it the state is still set and goes on where it
    // stopped.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        state_.reset();
        resetParameters();
    }
    if (!state_ && controller_ && !controller_->states().empty()) switchTo(controller_->defaultState(), 0);
}

void Animator::onDisable() {
    if (!keepStateOnDisable_) resetOnEnable_ = true;
}

void Animator::update() {
    if (!state_) return;
    const float step = Time::deltaTime() * speed_;
    if (step <= 0) return;         // a paused game or a stopped animator; there is no playing backwards
    const auto keep = controller_; // a hook may replace the controller while its states are in use
    takeTransition();
    // Hooks run by the transition may have cleared the state or disabled the object. A state just
    // entered already advances in this update.
    if (state_ && isActiveAndEnabled()) advance(step);
}

bool Animator::conditionsHold(const Transition& t) const {
    // Measured on the time that counts over loops: an exit time of 1.5 is reached halfway through
    // the second round. With no conditions all_of is true, so the exit time alone decides.
    if (t.exitTime && normalizedTime_ < *t.exitTime) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorController::Condition& c) {
        return c.holds(parameters_[c.parameter]);
    });
}

const Animator::Transition* Animator::pickTransition() const {
    // Transitions from any state go first, but not into the current one: a condition that stays
    // true would restart it each update. A state's own transitions may lead back to itself.
    for (const Transition& t : controller_->anyStateTransitions())
        if (t.to != *state_ && conditionsHold(t)) return &t;
    for (const Transition& t : current().transitions)
        if (conditionsHold(t)) return &t;
    return nullptr;
}

void Animator::takeTransition() {
    const Transition* t = pickTransition();
    if (!t) return;
    // Only the triggers of the transition taken are used up; others stay set. This comes before
    // the switch, so a trigger set again by a hook there is kept.
    for (const AnimatorController::Condition& c : t->conditions)
        if (c.test == AnimatorController::Condition::Test::TriggerSet) parameters_[c.parameter].flag = false;
    switchTo(t->to, 0);
}

void Animator::switchTo(size_t next, double normalizedTime) {
    // A hook may replace the controller, and without this hold the list of hooks being run could
    // be freed under it; play comes here without update's own hold.
    const auto keep = controller_;
    const uint64_t pass = ++pass_;
    if (state_ && !exited_) {
        // Set before the hooks run, so an exit hook that itself switches state does not run the
        // exit hooks a second time. That inner switch then wins and this one stops.
        exited_ = true;
        if (!runHooks(current().onExit, current().name, pass)) return;
    }
    state_ = next;
    exited_ = false;
    const State& s = current();
    normalizedTime_ = std::max(normalizedTime, 0.0);
    // Events before the entry time are skipped; those at it fire now.
    eventLoop_ = s.clip.loop() ? std::floor(normalizedTime_) : 0;
    const auto& events = s.clip.events();
    // Entering a looping clip at 2.25 gives loop 2 and 0.25 within it, so the next event is the
    // first at 0.25 or later. A clip that does not loop, entered at 1.5, has none left.
    const double within = normalizedTime_ - eventLoop_;
    nextEvent_ =
        static_cast<size_t>(std::find_if(events.begin(), events.end(),
                                         [&](const AnimationClip::Event& e) { return e.time >= within; }) -
                            events.begin());
    // Before the enter hooks, so they find the object as the clip has it at the entry time.
    applyCurves();
    if (!runHooks(s.onEnter, s.name, pass)) return;
    fireEvents(pass);
}

void Animator::advance(float deltaSeconds) {
    const uint64_t pass = pass_;
    const State& s = current();
    // Half a second at speed 1 moves a clip of two seconds on by 0.25. A state speed of 0 or less
    // leaves the time where it is.
    const double step = static_cast<double>(deltaSeconds) * s.speed;
    // A clip without length is over after one frame.
    if (step > 0) normalizedTime_ += s.clip.length() > 0 ? step / s.clip.length() : 1;
    if (!fireEvents(pass)) return;
    applyCurves();
    runHooks(s.onUpdate, s.name, pass);
}

bool Animator::fireEvents(uint64_t pass) {
    const AnimationClip& clip = current().clip;
    const auto& events = clip.events();
    // Catches up over whole loops: with events at 0.2 and 0.7 and time going from 0.6 to 1.3, it
    // fires 0.7, wraps, fires 0.2 as 1.2 and stops at 1.7. An empty list must not get in, as the
    // wrap would then read an event that is not there.
    while (!events.empty()) {
        if (nextEvent_ == events.size()) {
            if (!clip.loop()) break;
            nextEvent_ = 0;
            eventLoop_ += 1;
        }
        if (eventLoop_ + events[nextEvent_].time > normalizedTime_) break;
        // The index moves on before the call: a callback that switches state sets it anew, and
        // raising it afterwards would skip an event of the new state.
        fire(events[nextEvent_++]);
        // An event may switch state or deactivate the object; then the rest waits for the next pass.
        if (pass_ != pass || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::fire(const AnimationClip::Event& e) {
    if (e.callback) {
        e.callback(*this);
        return;
    }
    auto it = eventHandlers_.find(e.name);
    if (it == eventHandlers_.end()) {
        warnOnce("fireEvent", e.name, "handler for event");
        return;
    }
    if (it->second.ownerLife.expired()) return; // its owner is gone, and what it captured with it
    auto handler = it->second.fn; // the handler may replace itself
    handler();
}

void Animator::applyCurves() {
    const AnimationClip& clip = current().clip;
    // A looping clip uses the fraction, 2.25 giving 0.25; any other holds its last values from 1
    // on.
    const float t = static_cast<float>(clip.loop() ? normalizedTime_ - std::floor(normalizedTime_)
                                                   : std::min(normalizedTime_, 1.0));
    // An empty curve leaves its property as it is, and evaluate needs at least one key.
    if (!clip.position().empty()) transform().setLocalPosition(clip.position().evaluate(t));
    if (!clip.scale().empty()) transform().setLocalScale(clip.scale().evaluate(t));
    if (!clip.alpha().empty()) alpha_ = clip.alpha().evaluate(t);
}

// Returns false once a hook has switched state or replaced the controller; the caller must then
// leave the state alone, as it belongs to the newer pass.
bool Animator::runHooks(const std::vector<AnimatorController::StateHook>& hooks, const std::string& state,
                        uint64_t pass) {
    for (const auto& hook : hooks) {
        hook(*this, state);
        if (pass_ != pass) return false;
    }
    return true;
}

} // namespace paw::engine
