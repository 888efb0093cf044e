#pragma once

#include "engine/animation/AnimatorController.hpp"
#include "engine/objects/Component.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace paw::engine {

// Plays a controller on its object: parameters, the current state and its time, the properties its
// clips drive. Advances in update by scaled time times speed times the state's speed, so a time scale
// of 0 freezes it. Transitions are instant and at most one is taken per frame, before the time advances.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Parameters go back to their defaults; the default state is entered now, or at the next enable.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // A trigger stays set until a transition that tests it is taken, or until reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // Leaves the current state (its exit hooks run) and enters that one at the given time.
    void play(std::string_view state, float normalizedTime = 0);
    bool hasState(std::string_view state) const;
    // Empty before the first state is entered.
    const std::string& currentStateName() const;
    // Counts loops: 2.25 is a quarter into the third pass of a looping clip.
    float normalizedTime() const { return static_cast<float>(normalizedTime_); }
    // Seconds; 0 for an unknown clip.
    float clipLength(std::string_view clip) const;

    float speed() const { return speed_; }
    void setSpeed(float multiplier) { speed_ = multiplier; }
    // When false, deactivating the object (or disabling this component) sends the animator back to the
    // default state with default parameters at the next enable. When true it resumes where it was.
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // The last value an alpha curve wrote, for the renderer; 1 until one does.
    float alpha() const { return alpha_; }
    // Called by clip events of that name while its owner lives; one handler per name, a later one
    // replaces it.
    template <class Owner> void onEvent(std::string name, Owner& owner, std::function<void()> handler) {
        eventHandlers_[std::move(name)] = {owner.lifeToken(), std::move(handler)};
    }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    using Parameter = AnimatorController::Parameter;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    Parameter* parameter(std::string_view name, Parameter::Kind kind, const char* operation);
    const Parameter* parameter(std::string_view name, Parameter::Kind kind, const char* operation) const;
    void warnOnce(const char* operation, std::string_view name, std::string_view what) const;
    void resetParameters();

    const State& current() const { return controller_->state(*state_); }
    void takeTransition();
    const Transition* pickTransition() const;
    bool conditionsHold(const Transition& t) const;
    void switchTo(size_t state, double normalizedTime);
    void advance(float deltaSeconds);
    bool fireEvents(uint64_t pass);
    void fire(const AnimationClip::Event& e);
    void applyCurves();
    bool runHooks(const std::vector<AnimatorController::StateHook>& hooks, const std::string& state,
                  uint64_t pass);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::optional<size_t> state_;
    double normalizedTime_ = 0;
    // Next clip event to fire, and the loop it belongs to.
    size_t nextEvent_ = 0;
    double eventLoop_ = 0;
    // Counts state switches; a hook that switches state ends the work of the switch that called it.
    uint64_t pass_ = 0;
    bool exited_ = false;
    bool resetOnEnable_ = false;
    bool keepStateOnDisable_ = false;
    float speed_ = 1;
    float alpha_ = 1;
    struct EventHandler {
        std::weak_ptr<const bool> ownerLife;
        std::function<void()> fn;
    };
    std::unordered_map<std::string, EventHandler> eventHandlers_;
    mutable std::unordered_set<std::string> warned_;
};

} // namespace paw::engine
