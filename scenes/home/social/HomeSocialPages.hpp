#pragma once

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The pet's social pages among the home's own buttons: the pet's profile page, the free-items
// window and the makers' page, with the toggle that slides the three away and back; they make way
// for the daily picture's puzzle button.
void buildHomeSocialPages(engine::World& world, engine::Transform& canvas, engine::GameObject& puzzleButton);

} // namespace paw::scenes::home
