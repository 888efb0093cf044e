#pragma once

namespace paw::engine {
class GameObject;
class SpriteRenderer;
} // namespace paw::engine

namespace paw {

class Puzzle_obj;

// One piece of the field.
struct ListPuzzle {
    engine::SpriteRenderer* sr = nullptr;
    Puzzle_obj* po = nullptr;
    engine::GameObject* go = nullptr;
};

} // namespace paw
