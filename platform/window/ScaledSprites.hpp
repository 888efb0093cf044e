#pragma once

#include "platform/window/SdlHandles.hpp"

#include <map>
#include <vector>
#include <string>

namespace paw::platform {

// Each sprite's picture kept at the pixel size it is drawn at, so a frame copies it one to one
// instead of scaling and converting every pixel on every draw. A name drawn at a new size is
// scaled on the fly until it has kept that size for a second draw, so a growing or shrinking
// sprite never remakes its copy every frame. A name drawn at a few sizes in one frame (the same bar
// in two panels) keeps a copy at each, so its copies do not replace each other every frame.
class ScaledSprites {
public:
    static constexpr SDL_Color kUntinted{255, 255, 255, 255};

    explicit ScaledSprites(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The picture at w x h pixels, or null while that size is not settled (draw the original then).
    SDL_Texture* at(const std::string& name, SDL_Texture* original, int w, int h);
    // The same copy with the tint's colour already applied, for a picture copied without blending:
    // a tinted copy is several times slower than a plain one, and the pixels come out the same.
    SDL_Texture* tinted(const std::string& name, SDL_Texture* original, int w, int h, SDL_Color tint);

    // Whether the copy at w x h in that tint is made already, so asking for it changes nothing.
    bool holds(const std::string& name, int w, int h, SDL_Color tint) const;
    // Its copies go with the picture.
    void forget(const std::string& name) { held_.erase(name); }

private:
    struct Copy {
        SdlTexture texture;
        int w = 0, h = 0;
        SDL_Color tint{255, 255, 255, 255};
    };
    struct Held {
        std::vector<Copy> copies;   // the oldest first
        int askedW = 0, askedH = 0; // the size of the last draw
    };
    Copy* find(const std::string& name, int w, int h, SDL_Color tint);
    const Copy* find(const std::string& name, int w, int h, SDL_Color tint) const;
    SDL_Texture* keep(Held& held, SdlTexture made, int w, int h, SDL_Color tint);
    // `original` drawn into a new w x h picture in the colours it has, or tinted.
    SdlTexture redraw(SDL_Texture* original, int w, int h, SDL_ScaleMode sampling, SDL_Color tint);

    SDL_Renderer* renderer_;
    std::map<std::string, Held, std::less<>> held_;
};

} // namespace paw::platform
