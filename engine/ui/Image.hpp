#pragma once

#include "engine/ui/Graphic.hpp"

#include <string>

namespace paw::engine {

// A sprite in a UI rectangle. Sprites are names until the asset layer gives them pixels.
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical };

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    // Shown instead of the sprite while set, without losing it.
    const std::string& overrideSprite() const { return overrideSprite_; }
    void setOverrideSprite(std::string name) { overrideSprite_ = std::move(name); }
    const std::string& activeSprite() const { return overrideSprite_.empty() ? sprite_ : overrideSprite_; }

    // The shown part, 0..1, from the left or from the bottom.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // How densely a tiled sprite repeats: above 1 its pattern is drawn smaller.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void setPixelsPerUnitMultiplier(float m) { pixelsPerUnitMultiplier_ = m; }

private:
    std::string sprite_;
    std::string overrideSprite_;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1;
};

} // namespace paw::engine
