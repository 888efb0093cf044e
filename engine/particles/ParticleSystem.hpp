#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"

#include <vector>

namespace paw::engine {

// A point emitter: particles leave the object's world position in random directions and move in
// scaled time. play, stop and clear act on the emitters of active children too, as effects are
// built from a few of them.
class ParticleSystem : public Component {
public:
    struct Settings {
        float duration = 5; // one emission cycle, seconds
        bool looping = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        float rateOverTime = 10; // particles per second while playing
        int burstCount = 0;      // emitted at the start of each cycle
        int maxParticles = 1000;
        float gravityModifier = 0; // times the engine's gravity, 9.81 down
        bool playOnAwake = true;   // plays at each enable
    };

    struct Particle {
        Vector3 position; // world
        Vector3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 1;
        Color color;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Settings settings) : settings_(settings) {}

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    // Starts a new cycle with its burst; does nothing to an emitter already playing.
    void play(bool withChildren = true);
    // Stops emitting; live particles finish their lives.
    void stop(bool withChildren = true);
    void clear(bool withChildren = true);
    // Emits now, whether playing or not, up to maxParticles.
    void emit(int count);
    // A non-looping emitter stops by itself when its duration is over.
    bool isPlaying() const { return playing_; }
    // Still emitting or with a live particle: an effect is over once this turns false.
    bool isAlive(bool withChildren = true) const;
    const std::vector<Particle>& particles() const { return particles_; }

    ~ParticleSystem() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void attached() override;
    template <class F> void forEachChild(F&& fn) const;
    void simulate(float deltaSeconds);
    void advanceEmission(float deltaSeconds);

    Settings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float owed_ = 0; // fraction of a particle the rate has accrued
};

} // namespace paw::engine
