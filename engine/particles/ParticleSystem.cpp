/*
 * Emits, moves and expires the particles of one emitter. Each update first ages and moves the live
 * particles, then lets the emission clock add new ones, so a particle emitted there is not moved
 * until the next update. Bursts and rate-driven particles both go through emit, which enforces the
 * cap. The playing flag gates only the clock: after a stop, the remaining particles still run out
 * their lifetimes.
 */
#include "engine/particles/ParticleSystem.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

#include <algorithm>
#include <cmath>

namespace paw::engine {

namespace {
constexpr float kGravity = -9.81f; // the physics world's default, so effects fall like bodies do
} // namespace

void ParticleSystem::attached() {
    world().particleSystems.add(this);
}

ParticleSystem::~ParticleSystem() {
    world().particleSystems.remove(this);
}

template <class F> void ParticleSystem::forEachChild(F&& fn) const {
    for (size_t i = 0; i < gameObject().childCount(); ++i)
        for (ParticleSystem* p : gameObject().child(i).getComponentsInChildren<ParticleSystem>())
            fn(*p);
}

// The guard keeps a second call from restarting the cycle or repeating the burst, but the children
// are still told to play. They get false because the walk already goes through their subtrees.
void ParticleSystem::play(bool withChildren) {
    if (!playing_) {
        playing_ = true;
        cycleTime_ = 0;
        owed_ = 0;
        emit(settings_.burstCount);
    }
    if (withChildren) forEachChild([](ParticleSystem& p) { p.play(false); });
}

void ParticleSystem::stop(bool withChildren) {
    playing_ = false;
    if (withChildren) forEachChild([](ParticleSystem& p) { p.stop(false); });
}

void ParticleSystem::clear(bool withChildren) {
    particles_.clear();
    if (withChildren) forEachChild([](ParticleSystem& p) { p.clear(false); });
}

void ParticleSystem::emit(int count) {
    // Taken once before the loop, as the vector grows inside it. With the cap at 1000 and 990
    // alive, a count of 25 adds 10; zero or negative room adds none.
    const int room = settings_.maxParticles - static_cast<int>(particles_.size());
    const Vector3 origin = transform().position();
    for (int i = 0; i < std::min(count, room); ++i) {
        const float angle = Random::range(0.f, 2 * Mathf::PI);
        const Vector3 velocity = Vector3{std::cos(angle), std::sin(angle), 0} * settings_.startSpeed;
        particles_.push_back(
            {origin, velocity, 0, settings_.startLifetime, settings_.startSize, settings_.startColor});
    }
}

bool ParticleSystem::isAlive(bool withChildren) const {
    bool alive = playing_ || !particles_.empty();
    if (withChildren) forEachChild([&](const ParticleSystem& p) { alive = alive || p.isAlive(false); });
    return alive;
}

void ParticleSystem::onEnable() {
    if (settings_.playOnAwake) play(false);
}

// Clearing the flag lets play, at the next enable, begin a fresh cycle instead of returning early.
void ParticleSystem::onDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::update() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    simulate(dt);
    advanceEmission(dt);
}

void ParticleSystem::simulate(float dt) {
    const Vector3 gravity{0, kGravity * settings_.gravityModifier, 0};
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::advanceEmission(float dt) {
    while (playing_ && dt > 0) {
        const float step = std::min(dt, std::max(settings_.duration - cycleTime_, 0.f));
        // At 10 a second and steps of 0.016 s, 0.16 accrues each time: the seventh reaches 1.12,
        // emits one and carries 0.12 over.
        owed_ += settings_.rateOverTime * step;
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        emit(due);
        cycleTime_ += step;
        dt -= step;
        // With a duration of 5, a clock at 4.75 and a dt of 0.5, the first pass uses 0.25 and the
        // rest goes to the next cycle. A zero duration must stop here, since its steps would never
        // reduce dt.
        if (cycleTime_ < settings_.duration) break;
        // Cycle over: a looping emitter starts the next one with its burst, another one stops.
        if (!settings_.looping || settings_.duration <= 0) {
            playing_ = false;
            break;
        }
        cycleTime_ = 0;
        emit(settings_.burstCount);
    }
}

} // namespace paw::engine
