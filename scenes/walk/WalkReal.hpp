#pragma once

namespace paw::engine {
class Camera;
class GameObject;
class World;
} // namespace paw::engine

namespace paw {
class RealWalkLogic;
class walkVideoLogic;
} // namespace paw

namespace paw::scenes::walk {

// The real walk's scene "WalkReal", in portrait: the park the pet walks through, the falling
// coins and XP, Zaru's collector (WalkReal.cpp) and the walk's screen over it (WalkRealScreen.cpp).
void buildWalkReal(engine::World& world);

// The portrait canvas "Main_Canvas" with the clock, the counters, the buttons and the walk's
// windows, wired to the walk; it also holds the way home.
void buildWalkScreen(engine::World& world, RealWalkLogic& walk, walkVideoLogic& video);

} // namespace paw::scenes::walk
