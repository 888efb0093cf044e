#pragma once

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::vehicle {

struct LevelWiring;

// The level's rewarded ads and end interstitial, and the end panel's ad button.
void buildLevelAds(engine::World& world, const LevelWiring& wiring, engine::GameObject& panel,
                   engine::GameObject& restartButton);

} // namespace paw::scenes::vehicle
