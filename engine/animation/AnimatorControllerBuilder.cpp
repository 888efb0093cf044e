/*
 * Collects states, parameters and transitions by name, then turns them into a controller whose
 * transitions refer to both by index. The chained setters edit the last element of states_ or
 * transitions_, so the order of calls decides what they apply to. build stores states first, then
 * parameters, and resolves transitions last, because resolving looks names up in what is already
 * stored. States and parameters are moved out on the way, which leaves the builder spent.
 */
#include "engine/animation/AnimatorControllerBuilder.hpp"

#include <spdlog/spdlog.h>

namespace paw::engine {

namespace {
using Builder = AnimatorController::Builder;
using Kind = AnimatorController::Parameter::Kind;
using Test = AnimatorController::Condition::Test;

// Condition::holds reads just the field its test needs, so a mismatched pair would compare a
// default: Greater on a Bool would see number, which stays 0 whatever the flag says. Each new test
// or kind needs its pairing here.
bool fits(Test test, Kind kind) {
    switch (test) {
    case Test::TriggerSet:
        return kind == Kind::Trigger;
    case Test::IsTrue:
    case Test::IsFalse:
        return kind == Kind::Bool;
    case Test::Greater:
    case Test::Less:
    case Test::Equals:
        return kind == Kind::Int || kind == Kind::Float;
    }
    return false;
}
} // namespace

Builder& Builder::state(std::string name, float length, bool loop) {
    // The clip is built first because the next line moves name away.
    AnimationClip clip(name, length, loop);
    return state(std::move(name), std::move(clip));
}

Builder& Builder::state(std::string name, AnimationClip clip) {
    // The 1 is the speed; the empty lists are the transitions, which build fills in, and the three
    // kinds of hook.
    states_.push_back(State{std::move(name), std::move(clip), 1, {}, {}, {}, {}});
    return *this;
}

Builder& Builder::defaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

// Null when there is no state, and the caller's setting is then dropped. The pointer leads into
// states_, so it must be used before another state is added, which may reallocate the vector.
AnimatorController::State* Builder::lastState(const char* operation) {
    if (states_.empty()) spdlog::error("AnimatorController.{}: no state declared yet", operation);
    return states_.empty() ? nullptr : &states_.back();
}

Builder& Builder::speed(float multiplier) {
    if (State* s = lastState("speed")) s->speed = multiplier;
    return *this;
}

Builder& Builder::deactivateAtEnd() {
    if (State* s = lastState("deactivateAtEnd")) s->clip.activeAt(1, false);
    return *this;
}

Builder& Builder::onEnter(StateHook hook) {
    if (State* s = lastState("onEnter")) s->onEnter.push_back(std::move(hook));
    return *this;
}

Builder& Builder::onExit(StateHook hook) {
    if (State* s = lastState("onExit")) s->onExit.push_back(std::move(hook));
    return *this;
}

Builder& Builder::onUpdate(StateHook hook) {
    if (State* s = lastState("onUpdate")) s->onUpdate.push_back(std::move(hook));
    return *this;
}

Builder& Builder::addParameter(Parameter p) {
    // Duplicates are accepted here; build reports them and keeps the first.
    parameters_.push_back(std::move(p));
    return *this;
}

Builder& Builder::trigger(std::string name) {
    return addParameter({std::move(name), Kind::Trigger});
}

Builder& Builder::boolParameter(std::string name, bool value) {
    return addParameter({std::move(name), Kind::Bool, value});
}

Builder& Builder::intParameter(std::string name, int value) {
    // Initialisers are positional (name, kind, flag, integer, number), so false merely fills the
    // flag on the way to integer.
    return addParameter({std::move(name), Kind::Int, false, value});
}

Builder& Builder::floatParameter(std::string name, float value) {
    return addParameter({std::move(name), Kind::Float, false, 0, value});
}

Builder& Builder::transition(std::string from, std::string to) {
    // Names stay text until build, so a transition may be declared before the states it joins.
    transitions_.push_back({std::move(from), std::move(to), {}, {}});
    return *this;
}

Builder& Builder::transitionFromAny(std::string to) {
    // An empty from marks an any-state transition, which build puts in anyState_ instead of a
    // state's own list.
    transitions_.push_back({std::nullopt, std::move(to), {}, {}});
    return *this;
}

Builder::PendingTransition* Builder::lastTransition(const char* operation) {
    if (transitions_.empty()) spdlog::error("AnimatorController.{}: no transition declared yet", operation);
    return transitions_.empty() ? nullptr : &transitions_.back();
}

// operation is the public method's name, passed along so that the log points at the call in the
// chain that had no transition to attach to.
Builder& Builder::addCondition(const char* operation, std::string parameter, Test test, float threshold) {
    if (PendingTransition* t = lastTransition(operation))
        t->conditions.push_back({std::move(parameter), test, threshold});
    return *this;
}

Builder& Builder::onTrigger(std::string parameter) {
    return addCondition("onTrigger", std::move(parameter), Test::TriggerSet, 0);
}

Builder& Builder::when(std::string parameter, bool value) {
    // The expected value becomes part of the test itself; the threshold of 0 is not read for
    // flags.
    return addCondition("when", std::move(parameter), value ? Test::IsTrue : Test::IsFalse, 0);
}

Builder& Builder::whenGreater(std::string parameter, float threshold) {
    return addCondition("whenGreater", std::move(parameter), Test::Greater, threshold);
}

Builder& Builder::whenLess(std::string parameter, float threshold) {
    return addCondition("whenLess", std::move(parameter), Test::Less, threshold);
}

Builder& Builder::whenEquals(std::string parameter, float threshold) {
    // The comparison is exact, with no tolerance, so a Float parameter has to hit the threshold to
    // the last bit.
    return addCondition("whenEquals", std::move(parameter), Test::Equals, threshold);
}

Builder& Builder::exitTime(float normalizedTime) {
    // A later call replaces the earlier value. Values above 1 count loops: 2.5 is reached halfway
    // through the third pass of a looping clip.
    if (PendingTransition* t = lastTransition("exitTime")) t->exitTime = normalizedTime;
    return *this;
}

// Adds each trigger that is tested but not declared. Parameters added here are seen by the
// following checks, so two transitions on "out" declare it once. The match is by name alone: if
// "out" is already a Bool, no trigger is added and resolve rejects the transition.
void Builder::declareTriggers() {
    for (const PendingTransition& t : transitions_)
        for (const PendingCondition& c : t.conditions) {
            if (c.test != Test::TriggerSet) continue;
            bool declared = false;
            for (const Parameter& p : parameters_)
                declared = declared || p.name == c.parameter;
            if (!declared) parameters_.push_back({c.parameter, Kind::Trigger});
        }
}

// Needs the states and parameters already stored in c. One bad condition discards the whole
// transition, since keeping it without that condition would let it fire when it was not meant to.
std::optional<AnimatorController::Transition> Builder::resolve(const AnimatorController& c,
                                                               const PendingTransition& p) const {
    auto to = c.findState(p.to);
    if (!to) {
        spdlog::error("AnimatorController.build: transition to unknown state '{}' left out", p.to);
        return std::nullopt;
    }
    Transition t{*to, {}, p.exitTime};
    for (const PendingCondition& pc : p.conditions) {
        auto index = c.findParameter(pc.parameter);
        if (!index || !fits(pc.test, c.parameters_[*index].kind)) {
            spdlog::error("AnimatorController.build: transition to '{}' tests '{}', which is no parameter "
                          "of that kind; left out",
                          p.to, pc.parameter);
            return std::nullopt;
        }
        t.conditions.push_back({*index, pc.test, pc.threshold});
    }
    return t;
}

std::shared_ptr<const AnimatorController> Builder::build() {
    // make_shared cannot reach the private constructor; the nested Builder can.
    auto c = std::shared_ptr<AnimatorController>(new AnimatorController());
    for (State& s : states_) {
        // Looks among the states kept so far, so a repeated name loses its clip, hooks and speed.
        // Indices follow the kept states: declaring a, b, a, c gives c index 2.
        if (c->findState(s.name))
            spdlog::error("AnimatorController.build: state '{}' declared twice; the first one kept", s.name);
        else
            c->states_.push_back(std::move(s));
    }
    if (c->states_.empty())
        spdlog::error("AnimatorController.build: a controller without states plays nothing");

    // Has to run before the loop below moves parameters_ out, and after all explicit declarations,
    // so that a declared trigger is not added a second time.
    declareTriggers();
    for (Parameter& p : parameters_) {
        if (c->findParameter(p.name))
            spdlog::error("AnimatorController.build: parameter '{}' declared twice; the first one kept",
                          p.name);
        else
            c->parameters_.push_back(std::move(p));
    }

    // With no name given, or an unknown one, the index stays 0, the first state.
    if (defaultState_) {
        if (auto index = c->findState(*defaultState_))
            c->defaultState_ = *index;
        else
            spdlog::error("AnimatorController.build: unknown default state '{}'", *defaultState_);
    }

    // Declaration order is kept within each list. The target and conditions are checked before the
    // source, so a transition wrong at both ends logs just the first problem.
    for (const PendingTransition& p : transitions_) {
        auto t = resolve(*c, p);
        if (!t) continue;
        if (!p.from) {
            c->anyState_.push_back(std::move(*t));
        } else if (auto from = c->findState(*p.from)) {
            c->states_[*from].transitions.push_back(std::move(*t));
        } else {
            spdlog::error("AnimatorController.build: transition from unknown state '{}' left out", *p.from);
        }
    }
    return c;
}

} // namespace paw::engine
