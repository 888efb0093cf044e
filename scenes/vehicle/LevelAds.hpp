#pragma once

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::vehicle {

struct LevelWiring;

// The level's rewarded ads and end interstitial, the end panel's ad button and Zaru's offer.
void buildLevelAds(engine::World& world, const LevelWiring& wiring, engine::GameObject& panel,
                   engine::GameObject& restartButton, int level);

} // namespace paw::scenes::vehicle
