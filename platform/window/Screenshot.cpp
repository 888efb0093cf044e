/*
 * Makes, cuts, joins and saves pictures held as tightly packed R, G, B, A rows from the top.
 * Frames, files and foreign pixel formats are all brought to that one layout through SDL, so the
 * rest of the code can find a pixel by arithmetic alone. Copies share one buffer, so code that
 * writes goes through pixels(), which first gives this picture its own copy if the buffer is
 * shared.
 */
#include "platform/window/Screenshot.hpp"

#include "platform/window/SdlHandles.hpp"

#include <SDL_image.h>
#include <algorithm>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace paw::platform {

std::optional<Screenshot> Screenshot::capture(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        spdlog::error("Screenshot.capture: no picture to read ({})", SDL_GetError());
        return std::nullopt;
    }
    return capture(renderer, width, height);
}

std::optional<Screenshot> Screenshot::capture(SDL_Renderer* renderer, int width, int height) {
    // The constructor sizes the buffer to 4 * width * height bytes, which is what SDL fills with a
    // pitch of 4 * width.
    Screenshot shot(width, height);
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, shot.pixels().data(), 4 * width) != 0) {
        spdlog::error("Screenshot.capture: cannot read the frame back ({})", SDL_GetError());
        return std::nullopt;
    }
    return shot;
}

std::optional<Screenshot> Screenshot::converted(int width, int height, std::uint32_t format, const void* pixels,
                                                int pitch) {
    // Checked before the constructor, where a negative size would turn into a huge unsigned one.
    if (width <= 0 || height <= 0) return std::nullopt;
    Screenshot shot(width, height);
    if (SDL_ConvertPixels(width, height, format, pixels, pitch, SDL_PIXELFORMAT_RGBA32, shot.pixels().data(),
                          4 * width) != 0)
        return std::nullopt;
    return shot;
}

std::optional<Screenshot> Screenshot::load(const std::filesystem::path& file, std::string& error) {
    SdlSurface decoded(IMG_Load(file.string().c_str()));
    if (!decoded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    std::optional<Screenshot> picture = fromSurface(decoded.get());
    if (!picture) error = SDL_GetError();
    return picture;
}

// SDL may pad a surface's rows, so its pitch can exceed the bytes in use. Only the used part is
// copied: with 3 pixels a row and a pitch of 16, that is 12 bytes, and the next row is read from
// byte 16.
std::optional<Screenshot> Screenshot::fromSurface(SDL_Surface* surface) {
    SdlSurface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Screenshot picture(rgba->w, rgba->h);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    const size_t row = 4 * size_t(rgba->w);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(rows + size_t(y) * size_t(rgba->pitch), row,
                    picture.pixels().begin() + std::ptrdiff_t(y * row));
    return picture;
}

// Sizes below 1 become 1, so the result has at least one pixel. It starts from an empty buffer
// because the rows are appended: for 2 x 3, an 8-byte row goes in three times to make 24 bytes.
Screenshot Screenshot::filled(int width, int height, std::array<std::uint8_t, 4> rgba) {
    Screenshot shot(0, 0);
    shot.width_ = std::max(width, 1);
    shot.height_ = std::max(height, 1);
    // One row of the colour, then that row after row: each byte is written once (the jigsaw fills
    // many shapes).
    std::vector<std::uint8_t> row;
    row.reserve(4 * size_t(shot.width_));
    for (int x = 0; x < shot.width_; ++x)
        row.insert(row.end(), rgba.begin(), rgba.end());
    shot.pixels().reserve(row.size() * size_t(shot.height_));
    for (int y = 0; y < shot.height_; ++y)
        shot.pixels().insert(shot.pixels().end(), row.begin(), row.end());
    return shot;
}

bool Screenshot::savePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels; the PNG is written before they go.
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_->data()), width_,
                                                          height_, 32, 4 * width_, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        spdlog::error("Screenshot.savePng: cannot write {} ({})", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

namespace {
// The first byte of the pixel; one check for its four bytes, as at() would make for each.
size_t byteOf(int x, int y, int width, size_t size) {
    // In a picture 4 wide, pixel (2, 1) starts at 4 * (1 * 4 + 2) = 24. Its last byte, 27, must
    // still lie in the buffer or this throws.
    const size_t at = 4 * (size_t(y) * size_t(width) + size_t(x));
    if (at + 3 >= size) throw std::out_of_range("Screenshot: pixel outside the picture");
    return at;
}
} // namespace

std::array<std::uint8_t, 4> Screenshot::pixel(int x, int y) const {
    std::array<std::uint8_t, 4> rgba;
    std::copy_n(rgba_->begin() + std::ptrdiff_t(byteOf(x, y, width_, rgba_->size())), 4, rgba.begin());
    return rgba;
}

void Screenshot::setPixel(int x, int y, std::array<std::uint8_t, 4> rgba) {
    // Taken before any iterator, since pixels() may replace the buffer.
    std::vector<std::uint8_t>& own = pixels();
    std::copy_n(rgba.begin(), 4, own.begin() + std::ptrdiff_t(byteOf(x, y, width_, own.size())));
}

Screenshot Screenshot::block(int x, int y, int width, int height) const {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A block reaching past an edge starts as transparent black and receives only the part that
    // overlaps. For x = -1 and width 3, this picture is put at column 1, so column 0 stays blank
    // and columns 1 and 2 show this picture's first two.
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        Screenshot out(width, height);
        out.putBlock(*this, -x, -y);
        return out;
    }
    // Wholly inside: the rows go straight in, never zeroed first (the jigsaw cuts many blocks).
    Screenshot out(0, 0);
    out.width_ = width;
    out.height_ = height;
    out.pixels().reserve(4 * size_t(width) * size_t(height));
    for (int row = y; row < y + height; ++row) {
        const auto from = rgba_->begin() + std::ptrdiff_t(4 * (size_t(row) * size_t(width_) + size_t(x)));
        out.pixels().insert(out.pixels().end(), from, from + std::ptrdiff_t(4 * size_t(width)));
    }
    return out;
}

// Both edges are clipped in this picture's coordinates and then shifted back into the source's. A
// source 5 wide put at x = -2 into a picture 10 wide gives left 0 and right 3, read from source
// column 2.
void Screenshot::putBlock(const Screenshot& source, int x, int y) {
    // Row by row: the overlap of the source placed at (x, y) and this picture.
    const int left = std::max(x, 0), right = std::min(x + source.width_, width_);
    const int top = std::max(y, 0), bottom = std::min(y + source.height_, height_);
    // Without this, a negative width would become a huge byte count. Boxes that miss each other
    // vertically need no such check, as the loop then never runs.
    if (left >= right) return;
    const size_t rowBytes = 4 * size_t(right - left);
    for (int row = top; row < bottom; ++row) {
        const size_t from = 4 * (size_t(row - y) * size_t(source.width_) + size_t(left - x));
        const size_t to = 4 * (size_t(row) * size_t(width_) + size_t(left));
        std::copy_n(source.rgba_->begin() + std::ptrdiff_t(from), rowBytes,
                    pixels().begin() + std::ptrdiff_t(to));
    }
}

} // namespace paw::platform
