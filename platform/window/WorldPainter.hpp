#pragma once

#include <SDL.h>

namespace paw::engine {
class SpriteRenderer;
class World;
} // namespace paw::engine

namespace paw::platform {

class PaintGate;
class SpritePainter;
class VideoTextures;

// The world's sprites as the cameras that show them see them, in the draw order, so what is drawn last is
// what a press reaches. A video surface on a sprite's object shows over that sprite.
class WorldPainter {
public:
    WorldPainter(SpritePainter& sprites, VideoTextures& videos, PaintGate& gate)
        : sprites_(sprites), videos_(videos), gate_(gate) {}

    void paint(const engine::World& world, int screenHeight);

private:
    SpritePainter& sprites_;
    VideoTextures& videos_;
    PaintGate& gate_;
};

} // namespace paw::platform
