#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// Zaru on the pet choice carousel: names the pet at each place.
class ZaruTalksAboutPets : public engine::Component {
public:
    engine::Ref<platform::AudioSourceComponent> brrSfx;
    engine::Ref<engine::Animator> animatorZaru;
    engine::Ref<engine::Text> textZaruSay;
    std::string getLanguage;
    std::string breed;

    void start() override;
    void owlyistalkingaboutpets(int position);
    void zaruCongratsNewPet();
    void goOUTowlyNOW();

private:
    void say(std::string_view text);
    std::string_view language();
};

} // namespace paw
