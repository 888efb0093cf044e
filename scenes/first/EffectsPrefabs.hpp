#pragma once

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

// The templates of the effects service, with only the structure, triggers and components that
// the service relies on; their looks are placeholders.
namespace paw::scenes::prefabs {

engine::GameObject& lerpObjectFab(engine::World& world, engine::Transform* parent);
engine::GameObject& xpLargeFab(engine::World& world, engine::Transform* parent);
engine::GameObject& xpSmallFab(engine::World& world, engine::Transform* parent);
engine::GameObject& coinFab(engine::World& world, engine::Transform* parent);
engine::GameObject& attentionFab(engine::World& world, engine::Transform* parent);
engine::GameObject& starsFab(engine::World& world, engine::Transform* parent);
// A floating text on a canvas (textInfoShow); placed in a scene it shows copies of textCopyFab.
engine::GameObject& textShowFab(engine::World& world, engine::Transform* parent);
engine::GameObject& textCopyFab(engine::World& world, engine::Transform* parent);
engine::GameObject& textShowWorldFab(engine::World& world, engine::Transform* parent);
engine::GameObject& handHelperFab(engine::World& world, engine::Transform* parent);
engine::GameObject& zaruMainFab(engine::World& world, engine::Transform* parent);

// Particle effects that sound as they appear and remove themselves when done.
engine::GameObject& magicPoofFab(engine::World& world, engine::Transform* parent);
engine::GameObject& smokePuffFab(engine::World& world, engine::Transform* parent);
engine::GameObject& electricFab(engine::World& world, engine::Transform* parent);
engine::GameObject& confettiFab(engine::World& world, engine::Transform* parent);

} // namespace paw::scenes::prefabs
