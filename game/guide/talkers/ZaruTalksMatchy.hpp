#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// Zaru in the match game: a random talk every 8 s and the intro lines.
class ZaruTalksMatchy : public engine::Component {
public:
    static constexpr float talkPeriod = 8;

    engine::Ref<engine::GameObject> levaRoka;
    engine::Ref<engine::GameObject> levaRokaFly;
    engine::Ref<engine::Text> setZaruSaying;
    engine::Ref<platform::AudioSourceComponent> brrPlay;
    engine::Ref<engine::Animator> zaruAnim;
    engine::Ref<engine::GameObject> indicator;
    int countIt = 0;
    int maxCount = 3;
    int sfxOn = 1;

    void start() override;
    void talk1();
    void zaruTutorialSay(int position);
    void zaruSetNormalOrFly(bool normal);

private:
    void say(int line);
};

} // namespace paw
