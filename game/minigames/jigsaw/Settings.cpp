/*
 * Keeps the jigsaw's choices in the device preferences and hands out its pictures and backgrounds.
 * Enabling the store registers it as the current one, swaps in a downloaded picture if a usable
 * one exists and fills in missing defaults; start then applies the music and sound switches to the
 * players. Setters write straight to the preferences and getters read them back, so no copy of a
 * choice is held here. Scene loading runs as a step sequence on this component.
 */
#include "game/minigames/jigsaw/Settings.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/SceneLoad.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/minigames/jigsaw/FindInScene.hpp"
#include "game/minigames/jigsaw/KeptPlayer.hpp"
#include "game/minigames/jigsaw/PlayButtonSound.hpp"
#include "game/minigames/jigsaw/PlayFonMusic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr std::string_view kPovorot = "Povorot", kLevel = "Level", kComplexity = "Complexity",
                           kBackgr = "Backgr", kSound = "sound", kLoading = "IsLoading", kRate = "rate",
                           kFirstStart = "FirstStart";
// Difficulties run from 0 to this value; NextLevel stops stepping here.
constexpr int kLastComplexity = 2;

platform::PreferenceStore& prefs() {
    return device::preferences();
}

// Writes a default only for an absent key, so enabling the store again leaves the player's choice
// alone.
void setWhenMissing(std::string_view key, int value) {
    if (!prefs().hasKey(key)) prefs().setInt(key, value);
}

// The fixed answer of a check whose key is kept only for the log.
bool answerLogging(std::string_view key, bool answer) {
    // A logged -1 can mean that the key was never written; the answer does not depend on it.
    spdlog::debug("Settings: {} is {}; answering {}", key, prefs().getInt(key, -1), answer);
    return answer;
}
} // namespace

Settings* Settings::Instance() {
    return jigsaw::findInScene(settings.get(), "Error script class Settings not found in scene ");
}

void Settings::onEnable() {
    settings = this;
    addDownloadedSpriteToList();
    setingTransform = &transform();
    // The music is the game's own switch, a float of 1 or -70, shared with the settings window.
    if (!prefs().hasKey(keys::music))
        prefs().setFloat(keys::music, static_cast<float>(volumeSettingsDo::switchOn));
    setWhenMissing(kSound, 1);
    setWhenMissing(kRate, 0);
}

// Each pointer is cleared only while it still names this store, so destroying an old one does not
// unregister another that was enabled after it.
void Settings::onDestroy() {
    if (settings == this) settings = nullptr;
    if (setingTransform == &transform()) setingTransform = nullptr;
}

void Settings::start() {
    UpdMusic();
    UpdSound();
}

// Replaces the picture at index 0, or creates that entry when the list is empty; on any failure
// the list stays as it was. The error_code overload makes a failed lookup count as no file instead
// of throwing.
void Settings::addDownloadedSpriteToList() {
    const std::filesystem::path file = CloudGet::pathForDocumentsFilePuzzleJpg("pot");
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::optional<PuzzleSprite> picture = imageSetRuvo(pictureSide, pictureSide, file);
    if (!picture) return;
    if (SpriteLevels.empty()) SpriteLevels.emplace_back();
    SpriteLevels[0] = std::move(*picture);
}

std::optional<PuzzleSprite> Settings::imageSetRuvo(int width, int height,
                                                   const std::filesystem::path& Filepath) {
    // The file came from the network: only a picture at least the square's size and within the cap
    // replaces the built-in one.
    std::string error;
    std::optional<platform::Screenshot> decoded = platform::Screenshot::load(Filepath, error);
    if (!decoded) {
        spdlog::error(
            "Settings.imageSetRuvo: the downloaded picture does not decode ({}), the built-in one stays",
            error);
        return std::nullopt;
    }
    // Both lower bounds protect the cut below: a height under the requested one would make the
    // block's starting row negative. Sizes equal to a bound pass, so 598 x 598 and 4096 x 4096 are
    // both accepted.
    if (decoded->width() < width || decoded->height() < height || decoded->width() > pictureCap ||
        decoded->height() > pictureCap) {
        spdlog::error(
            "Settings.imageSetRuvo: the downloaded picture is {} x {}, not between {} x {} and {} x {}; the "
            "built-in one stays",
            decoded->width(), decoded->height(), width, height, pictureCap, pictureCap);
        return std::nullopt;
    }
    // The rectangle from the lower left corner.
    return PuzzleSprite::whole(decoded->block(0, decoded->height() - height, width, height), {0.5f, 0.0f},
                               picturePixelsPerUnit);
}

bool Settings::GetPovorot() const {
    return prefs().getInt(kPovorot) != 0;
}
void Settings::SetPovorot(bool b) {
    prefs().setInt(kPovorot, b ? 1 : 0);
}
void Settings::SetLevel(int l) {
    prefs().setInt(kLevel, l);
}
int Settings::GetComplexity() const {
    return prefs().getInt(kComplexity, 0);
}
void Settings::SetComplexity(int c) {
    prefs().setInt(kComplexity, c);
}
int Settings::GetBackgr() const {
    return prefs().getInt(kBackgr, 0);
}
void Settings::SetBackgr(int l) {
    prefs().setInt(kBackgr, l);
}
std::string Settings::backgroundSprite() const {
    if (SpriteBackgrounds.empty()) return {};
    const int index = GetBackgr();
    // With four backgrounds, 0 to 3 are used as they are, while -1 and 4 fall back to the first.
    if (index < 0 || static_cast<size_t>(index) >= SpriteBackgrounds.size()) {
        spdlog::error("Settings.backgroundSprite: no background {}, the first one shows", index);
        return SpriteBackgrounds.front();
    }
    return SpriteBackgrounds[static_cast<size_t>(index)];
}

bool Settings::GetMusic() const {
    return volumeSettingsDo::isSwitchOn(
        prefs().getFloat(keys::music, static_cast<float>(volumeSettingsDo::switchOn)));
}

// Flips the stored switch. The new value must be written before UpdMusic, which reads it back
// through GetMusic.
void Settings::SetMusic() {
    const int value = GetMusic() ? volumeSettingsDo::switchOff : volumeSettingsDo::switchOn;
    prefs().setFloat(keys::music, static_cast<float>(value));
    UpdMusic();
}

bool Settings::GetSound() const {
    return prefs().getInt(kSound) == 1;
}

// Only a stored 0 turns the sound on; any other value becomes 0.
void Settings::SetSound() {
    prefs().setInt(kSound, prefs().getInt(kSound) == 0 ? 1 : 0);
    UpdSound();
}

// Music has two outputs to keep in step, the shared volume setting and the jigsaw's own player;
// either may be absent.
void Settings::UpdMusic() {
    if (auto* volume = world().findObjectOfType<volumeSettingsDo>())
        volume->setMusicVolume(GetMusic() ? volumeSettingsDo::switchOn : volumeSettingsDo::switchOff);
    if (PlayFonMusic* music = jigsaw::setOrKept(playFonMusic)) music->SetMute(!GetMusic());
}

void Settings::UpdSound() {
    if (PlayButtonSound* sound = jigsaw::setOrKept(playButtonSound)) sound->SetMute(!GetSound());
}

// Difficulty 2 of picture 0 gives "set_2_0". Changing this format would orphan scores already
// saved.
std::string Settings::scoreKey(int c, int l) {
    return "set_" + std::to_string(c) + "_" + std::to_string(l);
}
bool Settings::LoadScore(int c, int l) const {
    return prefs().getInt(scoreKey(c, l)) == 1;
}
void Settings::SaveScore(int c, int l) {
    prefs().setInt(scoreKey(c, l), 1);
}
void Settings::SaveScores() {
    SaveScore(GetComplexity(), 0);
}
// With a single picture, difficulty 0 saves "set_0_0", stores difficulty 1 and returns true;
// difficulty 2 saves "set_2_0", stores -1 for both keys and returns false. With a second picture
// the difficulty stays as it is.
bool Settings::NextLevel() {
    const int c = GetComplexity();
    SaveScore(c, 0);
    if (SpriteLevels.size() >= 2) {
        SetLevel(1);
        return true;
    }
    if (c == kLastComplexity) {
        SetComplexity(-1);
        SetLevel(-1);
        return false;
    }
    SetComplexity(c + 1);
    return true;
}

void Settings::SetLoading(bool b) {
    prefs().setInt(kLoading, b ? 1 : 0);
}

bool Settings::GetLoading() const {
    return answerLogging(kLoading, true);
}
bool Settings::HasFirstStart() const {
    return answerLogging(kFirstStart, true);
}
bool Settings::HasRateQ() const {
    return answerLogging(kRate, false);
}
void Settings::SetFirstStart() {
    prefs().setInt(kFirstStart, 1);
}

// The parameters are taken by value so that the coroutine owns them across the wait; references
// could dangle by the time it resumes.
engine::Sequence Settings::Delay(float waitTime, std::function<void()> act) {
    co_await engine::wait(waitTime);
    if (act) act();
}

engine::Sequence Settings::ProgressState(std::string nameLevel, std::function<void(float)> call) {
    co_await engine::wait(1);
    const engine::SceneLoad load(world(), nameLevel);
    for (;;) {
        // Reported before the done check, so the pass that ends the sequence has also made its
        // call. A progress of 0.5 is passed on as 50.
        if (call) call(load.progress() * 100);
        if (load.isDone()) co_return;
        co_await engine::nextFrame();
    }
}

void Settings::LoadingLevel(std::string nameLevel, std::function<void(float)> call) {
    startSequence(ProgressState(std::move(nameLevel), std::move(call)));
}

} // namespace paw
