/*
 * Assembles the effects service as one object tree: the root carries lerpingGlobal and the volume
 * settings, and its children hold the music player, the sound player, the particle spawner and the
 * overlay canvas. The service receives its templates as functions, so building it spawns none of
 * them. The parts are wired by pointer and sit under the same root, so they share its lifetime.
 */
#include "scenes/first/EffectsService.hpp"

#include "scenes/first/EffectsPrefabs.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/sound/showSfxEffect.hpp"
#include "game/core/effects/AudioManipulatorSfx.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/core/hub/DeviceAccess.hpp"

namespace paw::scenes {

namespace {
// Above every scene's canvases.
constexpr int kOverlayOrder = 100;
} // namespace

// Each call builds another complete service without looking for an earlier one.
void buildLerpingGlobal(engine::World& world) {
    engine::GameObject& root = world.createObject("lerpingGlobal");
    auto& service = root.addComponent<lerpingGlobal>();
    service.lerpObjectPrefab = prefabs::lerpObjectFab;
    service.XpFab_LargeFab = prefabs::xpLargeFab;
    service.XpFab_SmallFab = prefabs::xpSmallFab;
    service.coinFab = prefabs::coinFab;
    service.attentionSfx = prefabs::attentionFab;
    service.starsGlobalFab = prefabs::starsFab;
    service.TextShowFabOnce = prefabs::textShowFab;
    service.TextShowWorldFabOnce = prefabs::textShowWorldFab;
    service.handHelperFab = prefabs::handHelperFab;
    service.zaruMainFab = prefabs::zaruMainFab;

    engine::GameObject& music = world.createObject("audioManipulator", &root.transform());
    auto& musicPlayer = music.addComponent<audioManipulator>();
    // Music and sounds each get their own source on their own object, so one can be stopped or
    // changed without touching the other.
    musicPlayer.audioSourceMusic = &music.addComponent<platform::AudioSourceComponent>();
    service.audioManipulatorS = &musicPlayer;

    engine::GameObject& sounds = world.createObject("AudioManipulatorSfx", &root.transform());
    auto& sfxPlayer = sounds.addComponent<AudioManipulatorSfx>();
    sfxPlayer.audioSourceSfx = &sounds.addComponent<platform::AudioSourceComponent>();
    service.audioManipulatorSfx = &sfxPlayer;

    auto& volume = root.addComponent<volumeSettingsDo>();
    volume.generalVolume = device::mixer();

    engine::GameObject& effects = world.createObject("showSfxEffect", &root.transform());
    auto& spawner = effects.addComponent<showSfxEffect>();
    // The first three functions are also the ones the text popups receive, so both ways of
    // spawning give the same effects.
    spawner.magicPoof = prefabs::magicPoofFab;
    spawner.SmokePuff = prefabs::smokePuffFab;
    spawner.electricSfx = prefabs::electricFab;
    spawner.confettiSfx = prefabs::confettiFab;
    service.showSfxEffectS = &spawner;

    engine::GameObject& overlay = world.createUIObject("canvasRpgStatsGlobal_NOFF", &root.transform());
    auto& canvas = overlay.addComponent<engine::Canvas>();
    // At 100 it lies above Zaru's canvas, which is at 40, and below the loading canvas, which is
    // at 1000.
    canvas.setSortingOrder(kOverlayOrder);
    // Starts hidden. The service keeps both the object, for switching it on, and the canvas
    // itself.
    overlay.setActive(false);
    service.canvasRpgStatsGlobal_NOFF = &overlay;
    service.canvasRpgStatsGlobal_Canvas = &canvas;
}

} // namespace paw::scenes
