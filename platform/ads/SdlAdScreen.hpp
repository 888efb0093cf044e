#pragma once

#include "platform/ads/AdScreen.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
union SDL_Event;

namespace paw::platform {

class TextPainter;

// The desktop's ad window: a full-screen cover over the game with a countdown and a close button
// (closing before the end earns nothing), and the consent form with Accept and Decline. It takes
// every pointer and key event while it is up.
class SdlAdScreen final : public AdScreen {
public:
    static constexpr float kAdSeconds = 5;

    explicit SdlAdScreen(SDL_Renderer* renderer);
    ~SdlAdScreen() override;

    void showAd(const Ad& ad, std::function<void(bool watchedToEnd)> closed) override;
    void showConsentForm(bool scriptedAccept, std::function<void(bool accepted)> answered) override;
    bool showing() const override { return ad_.has_value() || form_ != nullptr; }

    // The countdown moves with the game's frames; at its end the ad closes as watched.
    void tick(float seconds);
    void paint();
    // True when the event was the window's own.
    bool handle(const SDL_Event& event);

private:
    void endAd(bool watched);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextPainter> text_;
    std::optional<Ad> ad_;
    std::function<void(bool)> closed_;
    float left_ = 0;
    std::function<void(bool)> form_;
};

} // namespace paw::platform
