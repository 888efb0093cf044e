/*
 * Works the settings window through its buttons, slider and switches, and checks three things
 * after each action: what was saved, what the player hears or sees at once, and what is still
 * there after the home is loaded again. Volume, music and sound effects are saved under
 * preference-style keys, shadows and item stock in the save file, and the language in both the
 * save file and the preferences. Reloading the home or restarting the game proves that a setting
 * is read back and not just kept in memory.
 */
#include "tests/game/top/settings/SettingsFixture.hpp"

#include "game/cloud/screens/signInLogicSettings.hpp"
#include "game/core/effects/AudioManipulatorSfx.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "platform/save/SaveFile.hpp"

#include <cmath>

namespace paw::test {
namespace {

using SettingsWindow = SettingsFixture;

TEST_F(SettingsWindow, OpensAndClosesFromItsButtons) {
    EXPECT_FALSE(windowShown());
    open();
    EXPECT_TRUE(windowShown());
    ASSERT_TRUE(game.tap("CloseSettingsBtn"));
    EXPECT_FALSE(windowShown());
}

TEST_F(SettingsWindow, AFreshGameIsAtFullVolumeWithEverySwitchOn) {
    open();
    EXPECT_FALSE(savedSetting(keys::volume));
    EXPECT_EQ(masterDb(), 0) << "a missing volume is 0 dB";
    EXPECT_EQ(logic->sliderVolume->value(), 0);
    EXPECT_TRUE(logic->musicSw->isOn());
    EXPECT_TRUE(logic->sfSw->isOn());
    EXPECT_FALSE(savedSetting(keys::music)) << "showing the settings writes nothing";
    EXPECT_FALSE(savedSetting(keys::sfx));

    // The level is written behind the window's back and the home reloaded; the slider must hold
    // -30 without the window being opened first.
    game.preferences().setFloat(keys::volume, -30);
    reloadHome();
    EXPECT_EQ(logic->sliderVolume->value(), -30) << "the slider shows the saved level";
}

TEST_F(SettingsWindow, TheSliderSavesAndAppliesAtOnce) {
    open();
    // A tap lands in the middle of the slider, and halfway between -80 and 0 is -40.
    ASSERT_TRUE(game.tap("sliderVolume"));
    EXPECT_EQ(savedSetting(keys::volume), -40) << "the middle of -80..0 dB";
    EXPECT_EQ(masterDb(), -40);

    // No frame runs between the change and the checks, so saving and applying must happen inside
    // the slider's own change handling.
    logic->sliderVolume->setValue(-12);
    EXPECT_EQ(savedSetting(keys::volume), -12) << "without waiting for a frame";
    EXPECT_EQ(masterDb(), -12);
    fx().playOneShotSfx(sfx::click, 1);
    const auto heard = plays(sfx::click);
    ASSERT_EQ(heard.size(), 1u);
    // Decibels become a linear gain as 10^(dB/20): -12 dB gives 10^-0.6, about 0.251.
    EXPECT_NEAR(heard[0].gain, std::pow(10.0f, -12.0f / 20), 1e-4);
}

TEST_F(SettingsWindow, MusicOffThenOnSilencesAndRestoresThePlayer) {
    fx().playMainAudio(music::happyvile, true, 0.8f, 0);
    // Lets the music start before its loudness is measured; without a loud start the silence
    // checked below would prove nothing.
    game.frame();
    ASSERT_GT(loudness(), 0);
    open();

    ASSERT_TRUE(game.tap("musicSw"));
    EXPECT_EQ(savedSetting(keys::music), volumeSettingsDo::switchOff);
    EXPECT_EQ(loudness(), 0);
    // A fade sets the music's volume, which could undo the mute if the two were one value. The
    // second that follows gives the fade time to reach 0.4.
    fx().setAudioVolumeLerping(0.4f, 0.5f);
    game.advance(1);
    EXPECT_EQ(loudness(), 0) << "a fade while off stays silent";
    EXPECT_TRUE(music().isMusicPlaying()) << "the music plays on, unheard";
    EXPECT_EQ(fx().getCurrentMusicPlaying(), music::happyvile);

    reloadHome();
    open();
    EXPECT_FALSE(logic->musicSw->isOn()) << "the switch shows what was saved";
    EXPECT_EQ(loudness(), 0);

    ASSERT_TRUE(game.tap("musicSw"));
    EXPECT_EQ(savedSetting(keys::music), volumeSettingsDo::switchOn);
    EXPECT_GT(loudness(), 0);
    // The music began at 0.8 and faded to 0.4 while muted. Switching on must give 0.4, so the mute
    // may neither stop the fade nor bring back an older level.
    EXPECT_EQ(music().audioSourceMusic->volume(), 0.4f) << "back at the level the fade reached";
    reloadHome();
    EXPECT_TRUE(logic->musicSw->isOn());
}

TEST_F(SettingsWindow, SoundOffSilencesTheEffectsButNotTheMusic) {
    fx().playMainAudio(music::happyvile, true, 1, 0);
    fx().playPitchSfx(sfx::spring, 0.7f, 1.2f);
    game.frame();
    // The reference is held across the taps below, so no scene may be reloaded between here and
    // its last use.
    auto& effects = *fx().audioManipulatorSfx;
    ASSERT_TRUE(effects.audioSourceSfx->isPlaying());
    open();

    ASSERT_TRUE(game.tap("sfSw"));
    EXPECT_EQ(savedSetting(keys::sfx), volumeSettingsDo::switchOff);
    EXPECT_FALSE(effects.audioSourceSfx->isPlaying()) << "the running sound stops";
    // The mixer's history so far is the baseline; the three ways of starting an effect must each
    // add nothing to it.
    const size_t before = mixer().history().size();
    fx().playOneShotSfx(sfx::click, 1);
    fx().playOneShotWithPitchSfx(sfx::coinPickUp, 1, 1.5f);
    fx().playPitchSfx(sfx::star1, 1, 1);
    EXPECT_EQ(mixer().history().size(), before) << "nothing starts";
    EXPECT_GT(loudness(), 0) << "the music is the other switch's";

    ASSERT_TRUE(game.tap("sfSw"));
    EXPECT_EQ(savedSetting(keys::sfx), volumeSettingsDo::switchOn);
    fx().playOneShotSfx(sfx::click, 1);
    // Exactly one play is found, which also shows that the click asked for while the switch was
    // off was not kept and played later.
    EXPECT_EQ(plays(sfx::click).size(), 1u);
}

TEST_F(SettingsWindow, SwitchedOffSoundStaysOffAfterARestart) {
    open();
    ASSERT_TRUE(game.tap("musicSw"));
    ASSERT_TRUE(game.tap("sfSw"));
    world().quit();
    game.restart();
    game.loadScene(sceneNames::SplashyFirstAsyncB);

    // Sound is tried in the splash scene, before the home is built, so the saved switches have to
    // work without the settings window having been there.
    fx().playMainAudio(music::happyvile, true, 1, 0);
    fx().playOneShotSfx(sfx::click, 1);
    game.frame();
    EXPECT_EQ(loudness(), 0);
    EXPECT_TRUE(plays(sfx::click).empty());
    buildHome();
    EXPECT_FALSE(logic->musicSw->isOn());
    EXPECT_FALSE(logic->sfSw->isOn());
}

// The saved number runs against the label: 1 means shadows off and 0 means on. With nothing saved
// the shadows are on, so the first press saves 1 and the second 0.
TEST_F(SettingsWindow, ShadowsPressedTwiceFromAFreshStart) {
    open();
    EXPECT_EQ(game.text("shadowsOnOff"), settingsLogic::shadowsOnLabel);
    EXPECT_TRUE(shadows->activeSelf());

    ASSERT_TRUE(game.tap("ShadowsBtn"));
    EXPECT_EQ(game.text("shadowsOnOff"), settingsLogic::shadowsOffLabel);
    EXPECT_EQ(game.saveFile().loadInt(keys::shadows), 1);
    EXPECT_FALSE(shadows->activeSelf());

    ASSERT_TRUE(game.tap("ShadowsBtn"));
    EXPECT_EQ(game.text("shadowsOnOff"), settingsLogic::shadowsOnLabel);
    EXPECT_EQ(game.saveFile().loadInt(keys::shadows), 0);
    EXPECT_TRUE(shadows->activeSelf());
}

TEST_F(SettingsWindow, SavedShadowsHoldFromTheHomesStart) {
    struct Row {
        int saved;
        std::string_view label;
        bool shown;
    };
    // The value 7 stands for anything that is neither 0 nor 1: the shadows stay shown.
    for (const Row& row : {Row{1, settingsLogic::shadowsOffLabel, false},
                           Row{0, settingsLogic::shadowsOnLabel, true}, Row{7, "", true}}) {
        // Saved before the reload because the home applies the value as it starts; the shadows are
        // checked before open() for the same reason.
        ReturnInfo::E3saveInt(keys::shadows, row.saved);
        reloadHome();
        EXPECT_EQ(shadows->activeSelf(), row.shown) << row.saved << ": before the window ever opens";
        open();
        EXPECT_EQ(game.text("shadowsOnOff"), row.label) << row.saved;
    }
    // The loop's last row leaves 7 saved and the window open, so this press meets the unknown
    // value and must change neither it nor the shadows.
    ASSERT_TRUE(game.tap("ShadowsBtn"));
    EXPECT_EQ(game.saveFile().loadInt(keys::shadows), 7) << "an unknown value is left alone";
    EXPECT_TRUE(shadows->activeSelf());
}

TEST_F(SettingsWindow, LabelsInTheCurrentLanguage) {
    struct Row {
        std::string_view object;
        std::string_view english;
        std::string_view german;
    };
    // The two sign-in rows hold only for a player who is signed out, which is the state this test
    // stays in.
    const Row rows[] = {
        {"TitleSettings", "Settings", "Einstellungen"},
        {"volumeText", "Volume", "Lautstärke"},
        {"languageText", "Language", "Sprache"},
        {"renamePetText", "Rename your pet", "Haustier umbenennen"},
        {"startTutorialText", "Start Tutorial", "Tutorial starten"},
        {"privacyPolicyText_", "Privacy Policy", "Datenschutzerklärung"},
        {"deleteAllServerDataText", "-Delete All Data-", "-Alle Daten löschen-"},
        {"scheduleSetT", "Schedule", "Tagesplan"},
        {"changeAgeButton", "Change Age+", "Alter ändern+"},
        {"signInText", "Sign in", "Anmelden"},
        {"signedInAsText", signInLogicSettings::signedOutLabel, "Beim Spieldienst anmelden :)"},
        {"sfwText", "Sfx", "Töne"},
        {"musicText", "Music", "Musik"},
    };
    open();
    for (const Row& row : rows)
        EXPECT_EQ(game.text(row.object), row.english) << row.object;

    // The English pass has to come first, as the saved language lasts from here on. The reload
    // lets the labels be filled in again in German.
    ReturnInfo::Instance()->saveDefaultLanguage("GERMAN");
    reloadHome();
    open();
    for (const Row& row : rows)
        EXPECT_EQ(game.text(row.object), row.german) << row.object;
}

TEST_F(SettingsWindow, TheLanguageDropDownBesideItsLabelSwitchesTheGameToAChoice) {
    open();
    EXPECT_EQ(game.text("currentLanguageText"), "English");
    EXPECT_EQ(game.find("LanguageChoices"), nullptr) << "the choices wait for a click";
    ASSERT_TRUE(game.tap("DropDownRuvo"));
    const char* names[] = {"English", "Deutsche", "Française", "Española"};
    // Choices are numbered from 1 and the array from 0, so choice 2 is checked against names[1],
    // "Deutsche". The full path picks the label under that one choice.
    for (int choice = 1; choice <= 4; ++choice)
        EXPECT_EQ(
            game.text("/CanvasSettings/SettingsWindow/SettingsPanel_NOFF/LanguageChoices/LanguageChoice" +
                      std::to_string(choice) + "/Label"),
            names[choice - 1]);

    ASSERT_TRUE(game.tap("LanguageChoice2"));
    EXPECT_EQ(game.saveFile().loadString("Language"), "GERMAN");
    EXPECT_EQ(game.preferences().getString("Language"), "GERMAN");
    // The home again: the window speaks German and the drop-down shows it.
    reloadHome();
    open();
    EXPECT_EQ(game.text("languageText"), "Sprache");
    EXPECT_EQ(game.text("currentLanguageText"), "Deutsche");
}

TEST_F(SettingsWindow, SignInStartsTheSignInInItsWaitingWindow) {
    open();
    ASSERT_TRUE(game.tap("SignInBtn"));
    // No time is advanced after the tap, so the waiting window must be up as soon as the press
    // returns.
    EXPECT_NE(game.find("pleaseWaitLoading_NOFF"), nullptr);
    EXPECT_EQ(game.text("transText"), "Please wait!\nLoading Sign in process!");
}

TEST_F(SettingsWindow, RestartSavesTheItemStockAndQuits) {
    *ReturnInfo::itemsDictionary = {{101, 4}, {300, 0}};
    open();
    ASSERT_TRUE(game.tap("RestartBtn"));
    EXPECT_TRUE(world().quitRequested());
    // The item with a count of 0 must be saved too; dropping empty entries would make the maps
    // differ.
    EXPECT_EQ(game.saveFile().loadIntIntMap(keys::itemStock), (ReturnInfo::IntIntMap{{101, 4}, {300, 0}}));
}

using HomeSettings = EffectsFixture;

TEST_F(HomeSettings, TheHomeOpensTheSettingsWindow) {
    // Loads the home scene itself, so this covers the way from the home's own button to the
    // window, which the tests above skip.
    game.loadScene(sceneNames::MainActivity);
    ASSERT_TRUE(game.tap("SettingsBtnT"));
    EXPECT_NE(game.find("SettingsPanel_NOFF"), nullptr);
}

} // namespace
} // namespace paw::test
