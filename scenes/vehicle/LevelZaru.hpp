#pragma once

namespace paw {
class AdsNetworkListenerWalkGame;
}

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::vehicle {

// "ZaruStable", Zaru's helper waiting for its ad with its timer on the level's canvas, and
// "ZaruWatchAdCanvas" with the offer; on the first level the offer waits for play.
void buildZaru(engine::World& world, AdsNetworkListenerWalkGame& listener, engine::GameObject& noInternet,
               bool firstLevel);

} // namespace paw::scenes::vehicle
