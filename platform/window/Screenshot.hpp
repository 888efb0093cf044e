#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace paw::platform {

// A picture of what a renderer holds: its frame before it is presented.
class Screenshot {
public:
    // Nullopt, logged, when the renderer cannot be read back.
    static std::optional<Screenshot> capture(SDL_Renderer* renderer);
    // The top-left `width` x `height` of the renderer's current target (a picture it draws into).
    static std::optional<Screenshot> capture(SDL_Renderer* renderer, int width, int height);

    // A PNG or JPEG file decoded at its own size; nullopt, with the reason in `error`, when it is
    // missing or cannot be decoded.
    static std::optional<Screenshot> load(const std::filesystem::path& file, std::string& error);

    // Pixels of an SDL format, `pitch` bytes a row; nullopt when SDL cannot convert them.
    static std::optional<Screenshot> converted(int width, int height, std::uint32_t format, const void* pixels,
                                               int pitch);

    // One colour everywhere: a stand-in where nothing is drawn.
    static Screenshot filled(int width, int height, std::array<std::uint8_t, 4> rgba);

    // False, logged, when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    // R, G, B, A of the pixel `x` from the left and `y` from the top.
    std::array<std::uint8_t, 4> pixel(int x, int y) const;
    void setPixel(int x, int y, std::array<std::uint8_t, 4> rgba);
    // The `width` x `height` pixels whose top-left is (x, y), rows from the top.
    Screenshot block(int x, int y, int width, int height) const;
    // Writes `source` with its top-left at (x, y); what falls outside is left out.
    void putBlock(const Screenshot& source, int x, int y);
    // Rows from the top, 4 bytes a pixel.
    const std::uint8_t* rgba() const { return rgba_->data(); }

private:
    Screenshot(int width, int height)
        : width_(width), height_(height),
          rgba_(std::make_shared<std::vector<std::uint8_t>>(4 * size_t(width) * size_t(height))) {}
    // The pixels to write: this picture's own, copied first while another copy still shares them.
    std::vector<std::uint8_t>& pixels() {
        if (rgba_.use_count() > 1) rgba_ = std::make_shared<std::vector<std::uint8_t>>(*rgba_);
        return *rgba_;
    }

    // Pixels of any format, as R, G, B, A bytes; nullopt when SDL cannot convert them.
    static std::optional<Screenshot> fromSurface(SDL_Surface* surface);

    int width_;
    int height_;
    // Copies of a picture share its pixels until one of them writes: a photo shown, kept and
    // written is one buffer, not three.
    std::shared_ptr<std::vector<std::uint8_t>> rgba_;
};

} // namespace paw::platform
