#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "game/minigames/jigsaw/PuzzleSprite.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw {

class PlayButtonSound;
class PlayFonMusic;

// The jigsaw's settings store: its pictures and grids, and its choices kept in the preferences.
class Settings : public engine::Component {
public:
    // The downloaded picture is used as this square, and a larger file is refused past the cap.
    static constexpr int pictureSide = 598;
    static constexpr int pictureCap = 4096;
    static constexpr float picturePixelsPerUnit = 75;

    // ---- set in the scene ----
    std::vector<PuzzleSprite> SpriteLevels;
    std::vector<engine::Vector2> SizeFieldComplexity;
    std::vector<std::string> SpriteBackgrounds;
    engine::Ref<PlayButtonSound> playButtonSound;
    engine::Ref<PlayFonMusic> playFonMusic;

    struct PerGame {
        engine::Transform* setingTransform = nullptr;
        Settings* settings = nullptr;
    };
    static inline engine::StateField<&PerGame::setingTransform> setingTransform;
    static inline engine::StateField<&PerGame::settings> settings;
    static Settings* Instance();
    bool isConnection = false;

    void onEnable() override;
    void start() override;
    void onDestroy() override;

    void addDownloadedSpriteToList();
    // Nullopt, logged, when the file is not a picture the jigsaw can use.
    static std::optional<PuzzleSprite> imageSetRuvo(int width, int height,
                                                    const std::filesystem::path& Filepath);

    bool GetPovorot() const;
    void SetPovorot(bool b);
    int GetLevel() const { return 0; }
    void SetLevel(int l);
    int GetComplexity() const;
    void SetComplexity(int c);
    int GetBackgr() const;
    void SetBackgr(int l);
    // The stored background's sprite: the first, logged, for an index out of the list; empty
    // without backgrounds.
    std::string backgroundSprite() const;
    bool GetMusic() const;
    void SetMusic();
    bool GetSound() const;
    void SetSound();
    void UpdMusic();
    void UpdSound();
    bool LoadScore(int c, int l) const;
    void SaveScore(int c, int l);
    void SaveScores();
    // Marks the chosen difficulty of picture 0 done and moves on: to picture 1 when there is one,
    // else to the next difficulty (after the last, none: both keys -1). False after the last.
    bool NextLevel();
    void SetLoading(bool b);
    // Always true, true and false: their keys are read only for the log.
    bool GetLoading() const;
    bool HasFirstStart() const;
    bool HasRateQ() const;
    void SetFirstStart();
    void SetConnection(bool b) { isConnection = b; }
    bool GetConnection() const { return isConnection; }

    // Step sequences, started on this store so that its stop (stopAllSequences, the close's)
    // ends them. Waits, then acts.
    engine::Sequence Delay(float waitTime, std::function<void()> act);
    // Waits a second, loads the scene in the background and reports its progress in percent each
    // frame until it is loaded.
    engine::Sequence ProgressState(std::string nameLevel, std::function<void(float)> call);
    void LoadingLevel(std::string nameLevel, std::function<void(float)> call);

    static std::string scoreKey(int c, int l);
};

} // namespace paw
