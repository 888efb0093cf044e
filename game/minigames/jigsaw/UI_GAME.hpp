#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Button;
class SpriteRenderer;
} // namespace paw::engine

namespace paw {

class GAME;
class Settings;

// The jigsaw's screen: its background, and the music and sound buttons that go 3 s after the end.
class UI_GAME : public engine::Component {
public:
    // ---- set in the scene ----
    // The background behind the pieces.
    engine::Ref<engine::SpriteRenderer> ImgBack;
    engine::Ref<engine::Button> Music;
    engine::Ref<engine::Button> Sound;
    float Max_t = 3;
    engine::Ref<GAME> game;
    engine::Ref<Settings> settings;

    float t = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;

    void SetPause(bool b);
    void SetBackgr();
    // Its list of background choices stays empty: only the background.
    void UpdBacks() { SetBackgr(); }
};

} // namespace paw
