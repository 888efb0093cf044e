/*
 * Tests the jigsaw's menus piece by piece: the loading display, the difficulty and picture lists,
 * the settings panel, and the music and button-sound players that are kept between scenes. No menu
 * scene is loaded; each test builds the objects it needs, wires their fields by hand and gives
 * them a frame to start up. Choices pass through the preferences: a click writes a key such as
 * "Level" or "Complexity", and the tests read back both that key and what the widgets show. The
 * kept players are found through static references, one per kind.
 */
#include "tests/game/minigames/jigsaw/JigsawFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/minigames/jigsaw/Complexities.hpp"
#include "game/minigames/jigsaw/ComplexitySelect.hpp"
#include "game/minigames/jigsaw/LOADING.hpp"
#include "game/minigames/jigsaw/LevelSelect.hpp"
#include "game/minigames/jigsaw/Levels.hpp"
#include "platform/window/PictureSprites.hpp"
#include "game/minigames/jigsaw/PanelBackground.hpp"
#include "game/minigames/jigsaw/PlayButtonSound.hpp"
#include "game/minigames/jigsaw/PlayFonMusic.hpp"
#include "game/minigames/jigsaw/UI_Levels.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace paw::test {
namespace {

// Wires four images as the display's segments. Red, green and blue all differ, so a change to
// anything but the opacity can be noticed.
struct JigsawLoadingDisplay : JigsawFixture {
    LOADING* display = nullptr;
    void SetUp() override {
        JigsawFixture::SetUp();
        engine::GameObject& root = world().createUIObject("Loading");
        display = &root.addComponent<LOADING>();
        for (size_t i = 0; i < display->L.size(); ++i) {
            auto& image = world().createUIObject("L" + std::to_string(i + 1), &root.transform()).addComponent<engine::Image>();
            image.setColor({0.2f, 0.4f, 0.6f, 1});
            display->L[i] = &image;
        }
    }
    // The opacities in segment order, so a whole display state can be compared in one go.
    std::array<float, 4> opacities() const {
        std::array<float, 4> out{};
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = display->L[i]->color().a;
        return out;
    }
};

TEST_F(JigsawLoadingDisplay, EachQuarterFillsOneSegmentAndFrom95AllAreFull) {
    // Written to the field and not through SetPrc, so the first frame itself has to draw the
    // stored value: 50 fills two quarters.
    display->prc = 50;
    game.frame();
    EXPECT_EQ(opacities(), (std::array<float, 4>{1, 1, 0, 0})) << "shown at the first frame";
    struct Case {
        float percent;
        std::array<float, 4> shown;
    };
    // Each segment covers 25 percent. At 60 the first two are full and the third holds the
    // remaining 10 of 25, or 0.4; at 94.9 the last one holds 19.9 of 25, or 0.796. From 95 on the
    // last one jumps to full, and -1 fills all four as well.
    for (const Case& c : {Case{0, {0, 0, 0, 0}}, Case{10, {0.4f, 0, 0, 0}}, Case{25, {1, 0, 0, 0}},
                          Case{60, {1, 1, 0.4f, 0}}, Case{94.9f, {1, 1, 1, 0.796f}}, Case{95, {1, 1, 1, 1}},
                          Case{-1, {1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.percent);
        display->SetPrc(c.percent);
        // The percentage is kept as given, even the -1 that shows as full.
        EXPECT_EQ(display->prc, c.percent);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(opacities()[i], c.shown[i], 1e-4) << "L" << i + 1;
    }
    const engine::Color colour = display->L[3]->color();
    EXPECT_EQ(colour.r, 0.2f);
    EXPECT_EQ(colour.b, 0.6f) << "only the opacity changes";
}

// One difficulty entry of the menus, loading the scene "GAME".
engine::GameObject& difficultyEntry(engine::World& w, engine::Transform* parent) {
    // Takes a world and a parent, so the same function serves instantiate() below and the ObjCompl
    // template of the difficulty list. The difficulty and the display are left for the caller to
    // set.
    engine::GameObject& root = w.createUIObject("ObjCompl", parent);
    auto& select = root.addComponent<ComplexitySelect>();
    select.Star = &w.createUIObject("Star", &root.transform());
    select.GoButton = &w.createUIObject("GoButton", &root.transform()).addComponent<engine::Button>();
    select.Number = &w.createUIObject("Number", &root.transform()).addComponent<engine::Text>();
    select.GameNameLevel = "GAME";
    return root;
}

// The difficulty entries over a display that, like the store, outlives the menu scene it leaves.
struct JigsawDifficultyEntry : JigsawLoadingDisplay {
    // The difficulty is set after the entry is made, so a test has to run a frame before it reads
    // the star or the number.
    ComplexitySelect& entry(Complexity c) {
        auto& select = *world().instantiate(difficultyEntry).getComponent<ComplexitySelect>();
        select.complexityID = c;
        select.load = display;
        return select;
    }
    void SetUp() override {
        JigsawLoadingDisplay::SetUp();
        // The piece counts on the entries come from these grids, so they are in the store before
        // any entry is made.
        settings->SizeFieldComplexity.assign(scenes::home::jigsawGrids.begin(), scenes::home::jigsawGrids.end());
        world().registerScene("GAME", [](engine::World& w) { w.createObject("GameRoot"); });
        world().dontDestroyOnLoad(settings->gameObject());
        // The display must outlive the menu too, since the last progress arrives after the game
        // scene has replaced it.
        world().dontDestroyOnLoad(display->gameObject());
        // Hidden at the start, so finding it active later proves that the button showed it.
        display->gameObject().setActive(false);
    }
};

TEST_F(JigsawDifficultyEntry, ShowsItsStarAndPieceCountAndItsButtonLoadsTheGameBehindTheDisplay) {
    // The score key takes the difficulty first and the picture second: difficulty 1 of picture 0
    // is finished, so only the normal entry earns its star.
    game.preferences().setInt(Settings::scoreKey(1, 0), 1);
    ComplexitySelect& easy = entry(Complexity::easy);
    ComplexitySelect& normal = entry(Complexity::normal);
    game.frame();
    EXPECT_FALSE(easy.Star->activeSelf());
    EXPECT_TRUE(normal.Star->activeSelf());
    EXPECT_EQ(easy.Number->text(), "9");
    EXPECT_EQ(normal.Number->text(), "25");

    normal.GoButton->onClick().invoke();
    EXPECT_EQ(game.preferences().getInt("Complexity"), 1);
    EXPECT_TRUE(display->gameObject().activeSelf());
    // Just over the one second that the store waits before it loads a scene.
    game.advance(1.1);
    EXPECT_NE(world().find("GameRoot"), nullptr);
    EXPECT_EQ(opacities(), (std::array<float, 4>{1, 1, 1, 1})) << "100 once loaded";
}

TEST_F(JigsawDifficultyEntry, TheListMakesAnEntryPerGridKeepsTheRotationSwitchAndHidesItsPanel) {
    game.preferences().setInt("Povorot", 1);
    engine::GameObject& panel = world().createUIObject("PanelComplexitis");
    engine::GameObject& listObject = world().createUIObject("Complexities", &panel.transform());
    auto& list = listObject.addComponent<Complexities>();
    list.ObjCompl = difficultyEntry;
    list.load = display;
    list.Back = &world().createUIObject("Back", &panel.transform()).addComponent<engine::Button>();
    list.TrPovorot = &world().createUIObject("TrPovorot", &panel.transform()).addComponent<engine::Toggle>();
    // Set against the stored 1 without notifying anyone, so the switch can only be on later if the
    // list read the preference.
    list.TrPovorot->setIsOnWithoutNotify(false);
    // Switched on by hand, so the list's first frame has something to hide.
    display->gameObject().setActive(true);
    game.frame();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(display->gameObject().activeSelf());
    ASSERT_EQ(listObject.childCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto* entry = listObject.child(i).getComponent<ComplexitySelect>();
        // The place in the list is the difficulty itself: child 0 is easy, child 1 normal.
        EXPECT_EQ(static_cast<size_t>(entry->complexityID), i);
        EXPECT_EQ(entry->load.get(), display);
    }
    EXPECT_TRUE(list.TrPovorot->isOn()) << "shows the stored switch";
    list.TrPovorot->setIsOn(false);
    EXPECT_EQ(game.preferences().getInt("Povorot"), 0);
    // The panel hid itself at the first frame, so it is shown again to give the Back button
    // something to close.
    panel.setActive(true);
    list.Back->onClick().invoke();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(JigsawFixture, ThePictureListShowsEachPictureWithAStarPerDifficultyFinishedAndOpensTheDifficulties) {
    // The two pictures differ in size, 4 and 6 pixels, so a mix-up between the entries would show
    // in the width.
    settings->SpriteLevels = {PuzzleSprite::whole(testPicture(4, 4), {0.5f, 0}, 75),
                              PuzzleSprite::whole(testPicture(6, 6), {0.5f, 0}, 75)};
    // Picture 1 is finished at difficulties 0 and 2 but not at 1, which gives the stars true,
    // false, true.
    game.preferences().setInt(Settings::scoreKey(0, 1), 1);
    game.preferences().setInt(Settings::scoreKey(2, 1), 1);
    engine::GameObject& menu = world().createUIObject("Levels");
    engine::GameObject& difficulties = world().createUIObject("PanelDifficulties");
    engine::GameObject& list = world().createUIObject("PanelComplexitis", &difficulties.transform());
    // The parent is switched off while the list inside it stays on by itself, so the click has to
    // activate the parent and not just the list it was handed.
    difficulties.setActive(false);
    auto& levels = menu.addComponent<Levels>();
    levels.ParentPanel = &world().createUIObject("ParentPanel", &menu.transform());
    levels.PanelComplexitis = &list;
    // Leaves levelID alone; the list has to number its entries, as the check on the second one
    // shows.
    levels.ObjLevel = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = w.createUIObject("ObjLevel", parent);
        auto& entry = root.addComponent<LevelSelect>();
        for (auto& star : entry.Star)
            star = &w.createUIObject("Star", &root.transform());
        entry.ImgLevel = &w.createUIObject("ImgLevel", &root.transform()).addComponent<engine::Image>();
        entry.GoButton = &root.addComponent<engine::Button>();
        return root;
    };
    game.frame();
    game.frame();
    ASSERT_EQ(levels.ParentPanel->childCount(), 2u);
    auto& second = *levels.ParentPanel->child(1).getComponent<LevelSelect>();
    EXPECT_EQ(second.levelID, 1);
    std::vector<bool> stars;
    for (const auto& star : second.Star)
        stars.push_back(star->activeSelf());
    EXPECT_EQ(stars, (std::vector<bool>{true, false, true}));
    const platform::Screenshot* shown = game.device().pictures.find(second.ImgLevel->activeSprite());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 6);
    // The test picture stores x as red and y as green, so column 5 of row 0 reads 5, 0, 7. The
    // smaller picture has no column 5.
    EXPECT_EQ(shown->pixel(5, 0), (std::array<std::uint8_t, 4>{5, 0, 7, 255}));

    second.GoButton->onClick().invoke();
    // Picking a picture clears the difficulty to -1, so an earlier choice does not carry over to
    // the new picture.
    EXPECT_EQ(game.preferences().getInt("Complexity"), -1);
    EXPECT_EQ(game.preferences().getInt("Level"), 1);
    EXPECT_TRUE(difficulties.activeSelf());
    // Copied while the entry still exists, because the reference is dead once the menu is
    // destroyed.
    const std::string name = second.pictureName();
    world().destroy(menu);
    game.frame();
    EXPECT_EQ(game.device().pictures.find(name), nullptr) << "the picture goes with its entry";
}

// The menus' settings panel over two backgrounds, the second one stored.
struct JigsawSettingsPanel : JigsawFixture {
    UI_Levels* panel = nullptr;
    // The image sits on the same object as the button, which is where sprite() looks for it.
    engine::Button& button(const char* name, engine::Transform& parent) {
        engine::GameObject& o = world().createUIObject(name, &parent);
        o.addComponent<engine::Image>();
        return o.addComponent<engine::Button>();
    }
    void SetUp() override {
        JigsawFixture::SetUp();
        settings->SpriteBackgrounds = {"jigsawBack0", "jigsawBack1"};
        // The second background is stored and not the first, so a panel that ignored the
        // preference would mark the wrong one.
        game.preferences().setInt("Backgr", 1);
        engine::GameObject& root = world().createUIObject("UI_Levels");
        panel = &root.addComponent<UI_Levels>();
        panel->PanelSetting = &world().createUIObject("PanelSetting", &root.transform());
        panel->PanelBackgrounds = &world().createUIObject("PanelBackgrounds", &panel->PanelSetting->transform());
        panel->ImgBack = &world().createUIObject("ImgBack", &root.transform()).addComponent<engine::Image>();
        panel->OpenSetting = &button("OpenSetting", root.transform());
        panel->CloseSetting = &button("CloseSetting", panel->PanelSetting->transform());
        panel->Music = &button("Music", panel->PanelSetting->transform());
        panel->Sound = &button("Sound", panel->PanelSetting->transform());
        panel->MusicOn = "jigsawMusic";
        panel->MusicOff = "jigsawMusicOff";
        panel->SoundOn = "jigsawSound";
        panel->SoundOff = "jigsawSoundOff";
        // Called once for each background in the store, so the two names above give two choices in
        // ListBacks, in the same order.
        panel->PanelBackgroundTemplate = [](engine::World& w, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& choice = w.createUIObject("BackChoice", parent);
            auto& back = choice.addComponent<PanelBackground>();
            back.image = &choice.addComponent<engine::Image>();
            back.button = &choice.addComponent<engine::Button>();
            back.Yes = &w.createUIObject("Yes", &choice.transform());
            return choice;
        };
        game.frame();
        game.frame();
    }
    // One flag for each background choice, in list order; a correct panel has exactly one true.
    std::vector<bool> marks() const {
        std::vector<bool> out;
        for (const auto& choice : panel->ListBacks)
            out.push_back(choice->Yes->activeSelf());
        return out;
    }
    std::string sprite(engine::Button& b) const { return b.gameObject().getComponent<engine::Image>()->activeSprite(); }
};

TEST_F(JigsawSettingsPanel, ABackgroundShowsItsMarkOnlyWhileItIsTheStoredOne) {
    ASSERT_EQ(panel->ListBacks.size(), 2u);
    EXPECT_FALSE(panel->PanelSetting->activeSelf()) << "closed until asked";
    panel->OpenSetting->onClick().invoke();
    EXPECT_TRUE(panel->PanelSetting->activeSelf());
    EXPECT_EQ(marks(), (std::vector<bool>{false, true}));
    game.frame();
    EXPECT_EQ(panel->ImgBack->activeSprite(), "jigsawBack1");
    EXPECT_EQ(panel->ListBacks[0]->image->activeSprite(), "jigsawBack0");

    // The click has to store the choice, move the mark and change the picture at once, as no frame
    // runs before the checks.
    panel->ListBacks[0]->button->onClick().invoke();
    EXPECT_EQ(game.preferences().getInt("Backgr"), 0);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false}));
    EXPECT_EQ(panel->ImgBack->activeSprite(), "jigsawBack0");
    panel->CloseSetting->onClick().invoke();
    EXPECT_FALSE(panel->PanelSetting->activeSelf());
}

TEST_F(JigsawSettingsPanel, TheSwitchesToggleMusicAndSoundAndShowWhichIsOn) {
    EXPECT_EQ(sprite(*panel->Music), "jigsawMusic");
    panel->Music->onClick().invoke();
    // The music switch stores a volume as a float, while the sound switch below stores a whole
    // number, so the two are read in different ways.
    EXPECT_EQ(game.preferences().getFloat(keys::music), static_cast<float>(volumeSettingsDo::switchOff));
    EXPECT_EQ(sprite(*panel->Music), "jigsawMusicOff");
    panel->Sound->onClick().invoke();
    EXPECT_EQ(game.preferences().getInt("sound"), 0);
    EXPECT_EQ(sprite(*panel->Sound), "jigsawSoundOff");
    // A second click has to bring the first picture back, which shows that the button toggles and
    // does not only switch off.
    panel->Sound->onClick().invoke();
    EXPECT_EQ(sprite(*panel->Sound), "jigsawSound");
}

// A music or button-sound player as a scene makes one: its fields set before it wakes.
template <class Player>
Player& keptKindOfPlayer(engine::World& world, const char* name, bool isGame,
                         engine::Ref<platform::AudioSourceComponent> Player::*source) {
    // While this scope lives the new player does not wake; it ends on return, when the mode and
    // the audio source are set. Woken earlier, a game player would still carry the default mode.
    engine::World::BuildScope build(world);
    engine::GameObject& o = world.createObject(name);
    auto& player = o.addComponent<Player>();
    player.isGame = isGame;
    // The member pointer picks the field to fill, Music or Sound, so both kinds of player share
    // this one builder.
    player.*source = &o.addComponent<platform::AudioSourceComponent>();
    // Only the music player has a track list; the constexpr test keeps this line from being
    // compiled for the sound player.
    if constexpr (std::is_same_v<Player, PlayFonMusic>) player.Musics = {"click"};
    return player;
}
PlayFonMusic& musicPlayer(engine::World& world, const char* name, bool isGame) {
    return keptKindOfPlayer(world, name, isGame, &PlayFonMusic::Music);
}
PlayButtonSound& soundPlayer(engine::World& world, const char* name, bool isGame) {
    return keptKindOfPlayer(world, name, isGame, &PlayButtonSound::Sound);
}

TEST_F(JigsawFixture, ASecondMusicPlayerOfTheSameModeLeavesAndOneOfTheOtherModeTakesOver) {
    PlayFonMusic& menu = musicPlayer(world(), "MenuMusic", false);
    EXPECT_EQ(menu.Music->volume(), 0) << "muted until the store turns it up";
    game.frame();
    ASSERT_EQ(PlayFonMusic::musicTransform.get().get(), &menu);
    EXPECT_TRUE(menu.Music->isPlaying());
    // The store changes the volume through this field, so the player is handed over before
    // UpdMusic() turns it from 0 to 1.
    settings->playFonMusic = &menu;
    settings->UpdMusic();
    EXPECT_EQ(menu.Music->volume(), 1);

    // Held by a Ref and not a plain reference, since this player is destroyed during the next
    // frame and the Ref then tests false.
    engine::Ref<PlayFonMusic> second = &musicPlayer(world(), "MenuMusic2", false);
    game.frame();
    EXPECT_FALSE(second) << "the same mode: it leaves";
    EXPECT_EQ(PlayFonMusic::musicTransform.get().get(), &menu);
    EXPECT_TRUE(menu.Music->isPlaying());

    engine::Ref<PlayFonMusic> first = &menu;
    // The mode differs this time, so the newcomer stays and the older player goes: the static
    // reference moves to it and isMenu turns false.
    PlayFonMusic& inGame = musicPlayer(world(), "GameMusic", true);
    game.frame();
    EXPECT_FALSE(first) << "the game's player takes over";
    EXPECT_EQ(PlayFonMusic::musicTransform.get().get(), &inGame);
    EXPECT_FALSE(PlayFonMusic::isMenu.get());
}

TEST_F(JigsawFixture, TheButtonSoundKeepsOnePlayerPerModeLikeTheMusic) {
    engine::Ref<PlayButtonSound> menu = &soundPlayer(world(), "MenuSound", false);
    game.frame();
    ASSERT_EQ(PlayButtonSound::musicTransform.get().get(), menu.get());
    // The kept player has to survive scene changes, or the next scene would find none to compare
    // its own with.
    EXPECT_TRUE(menu->gameObject().persistent());

    engine::Ref<PlayButtonSound> second = &soundPlayer(world(), "MenuSound2", false);
    game.frame();
    EXPECT_FALSE(second) << "the same mode: it leaves";
    EXPECT_EQ(PlayButtonSound::musicTransform.get().get(), menu.get());

    // As with the music, the other mode wins over the player already there, whose Ref then tests
    // false.
    PlayButtonSound& inGame = soundPlayer(world(), "GameSound", true);
    game.frame();
    EXPECT_FALSE(menu) << "the game's player takes over";
    EXPECT_EQ(PlayButtonSound::musicTransform.get().get(), &inGame);
    EXPECT_FALSE(PlayButtonSound::isMenu.get());
}

TEST_F(JigsawFixture, WithoutPlayersOfItsOwnTheStoreSwitchesTheKeptOnes) {
    PlayFonMusic& music = musicPlayer(world(), "MenuMusic", false);
    PlayButtonSound& sound = soundPlayer(world(), "MenuSound", false);
    // With both fields empty, the store can reach the players only through their static
    // references, which is what the volume checks rely on.
    ASSERT_FALSE(settings->playFonMusic);
    ASSERT_FALSE(settings->playButtonSound);
    ASSERT_EQ(music.Music->volume(), 0);
    game.frame();
    EXPECT_EQ(music.Music->volume(), 1) << "the store's first frame turns the music on";
    // SetSound() flips the stored switch, so the first call mutes the player and the second brings
    // it back to 1.
    settings->SetSound();
    EXPECT_EQ(sound.Sound->volume(), 0) << "the sound switched off";
    settings->SetSound();
    EXPECT_EQ(sound.Sound->volume(), 1);
}

} // namespace
} // namespace paw::test
