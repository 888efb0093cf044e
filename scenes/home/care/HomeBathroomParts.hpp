#pragma once

#include "scenes/home/ToyParts.hpp"

#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <initializer_list>
#include <string>

namespace paw {
class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class bathroomLogic;
class btnInstructionPet;
} // namespace paw

namespace paw::engine {
class Animator;
class Camera;
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// What the bathroom's builders share: the play area, its camera and the home's pieces the games
// talk to (HomeBathroomParts.cpp).
struct Bathroom {
    engine::World& world;
    ToyKit kit;
    engine::Camera& cam;
    engine::Transform& root;
    bathroomLogic& hub;
    MainButtonsLogic& buttons;
    DogPlayLogic& pet;
    DogReactsToTalk& talk;
    btnInstructionPet* hint;
};

// Tools are drawn over what they work on and win a press there.
constexpr int kToolOrder = 10;
// The zones over the pet stay behind what the other rooms' tools put at the same place, so a press
// on those finds them first.
constexpr float kZoneZ = 5;

// A world object of the play area, drawn through the bathroom camera; its sprite, invisible to
// the world painter, gives the tools their sizes.
engine::GameObject& shownPart(const Bathroom& b, std::string name, engine::Transform* parent,
                              engine::Vector2 at, engine::Vector2 size, std::string sprite);
// A tool: a shown part with the tag, a touch trigger and a body without gravity that the finger moves.
engine::GameObject& toolPart(const Bathroom& b, std::string name, std::string_view tag, engine::Vector2 at,
                             engine::Vector2 size, std::string sprite);
// A zone over the pet, told apart by its tag, behind the tools.
engine::GameObject& zonePart(const Bathroom& b, std::string name, std::string_view tag, engine::Vector2 at,
                             engine::Vector2 size);
// An animator with an idle state and these triggers and bools.
engine::Animator& withTriggers(engine::GameObject& o, std::initializer_list<const char*> triggers,
                               std::initializer_list<const char*> bools = {});

void buildBathroomTicks(const Bathroom& b);
void buildBathroomFleas(const Bathroom& b);

} // namespace paw::scenes::home
