#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// The prompt to try a feature a level has just unlocked.
class featureTryLogic : public engine::Component {
public:
    static constexpr float handDelay = 0.5f;

    engine::Ref<engine::Image> featureImage;
    engine::Ref<engine::Text> textTryFeature;
    int newFeature = 0;

    void onEnable() override;
    void delayHandHelper();
    void onClickTryFeature();
    // The picture of a feature id; the bone for any id without its own.
    static std::string_view featurePicture(int feature);
};

} // namespace paw
