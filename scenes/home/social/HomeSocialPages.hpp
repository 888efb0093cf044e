#pragma once

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The pet's social pages among the home's own buttons: the pet's profile page, the free-items
// window and the makers' page, with the toggle that slides the three away and back.
void buildHomeSocialPages(engine::World& world, engine::Transform& canvas);

} // namespace paw::scenes::home
