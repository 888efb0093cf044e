/*
 * These tests follow the player's language from the device setting through the hub and the
 * drop-down into the save file and the preferences. A test usually starts the hub under a device
 * language, shows a drop-down and changes the choice, then compares both stores with what the hub
 * returns. The two stores must agree after each change. The last tests add getSystemLanguage on
 * its own, without and with a hub, because it writes to the stores only when the hub exists.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/DropDownRuvo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/getSystemLanguage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace paw::test {
namespace {

struct LanguageChoice : ::testing::Test {
    TestGame game;

    // The device language has to be set before the scene loads, since the hub takes its language
    // from it at the start. The scene must create the hub, as the instance is dereferenced at
    // once.
    ReturnInfo& startHub(const std::string& deviceLanguage) {
        game.deviceInfo().setLanguage(deviceLanguage);
        game.loadScene("SplashyFirstAsyncB");
        return *ReturnInfo::Instance();
    }

    std::string savedCode() { return game.saveFile().loadString("Language"); }
    std::string preferredCode() { return game.preferences().getString("Language"); }

    // The drop-down as a settings window holds it: a caption and a hidden list of choices.
    DropDownRuvo& showDropDown() {
        DropDownRuvo* dropDown = nullptr;
        {
            // The caption and the list are attached inside this scope, before the frame below
            // runs, so the drop-down has both when it fills its caption.
            engine::World::BuildScope build(game.world());
            engine::GameObject& root = game.world().createUIObject("LanguageDropDown");
            dropDown = &root.addComponent<DropDownRuvo>();
            engine::GameObject& caption = game.world().createUIObject("CurrentLanguage", &root.transform());
            dropDown->currentLanguageText = &caption.addComponent<engine::Text>();
            engine::GameObject& choices = game.world().createUIObject("Choices", &root.transform());
            // Hidden at first, so that the first click shows the list.
            choices.setActive(false);
            dropDown->onClickShowEnable = &choices;
        }
        game.frame();
        return *dropDown;
    }

    std::string caption(DropDownRuvo& dropDown) { return dropDown.currentLanguageText->text(); }
};

TEST_F(LanguageChoice, TheDropDownShowsTheLanguageInForce) {
    startHub("en");
    struct Case {
        std::string saved;
        std::string inForce;
        std::string shown;
    };
    // An empty save falls back to USA. Unknown codes such as "usa" in small letters or "ITALY"
    // stay in force as they are, and only the caption falls back to English.
    for (const Case& c :
         {Case{"USA", "USA", "English"}, Case{"GERMAN", "GERMAN", "Deutsche"},
          Case{"FRANCE", "FRANCE", "Française"}, Case{"MEXICO", "MEXICO", "Española"},
          Case{"", "USA", "English"}, Case{"usa", "usa", "English"}, Case{"ITALY", "ITALY", "English"}}) {
        game.saveFile().saveString("Language", c.saved);
        // Each case needs a new drop-down, because the saved language is picked up when it starts.
        DropDownRuvo& dropDown = showDropDown();
        EXPECT_EQ(dropDown.languageIs, c.inForce) << c.saved;
        EXPECT_EQ(caption(dropDown), c.shown) << c.saved;
    }
}

TEST_F(LanguageChoice, EachClickShowsOrHidesTheChoices) {
    startHub("en");
    DropDownRuvo& dropDown = showDropDown();
    const engine::GameObject& choices = *dropDown.onClickShowEnable;
    for (bool shownAfter : {true, false, true}) {
        dropDown.onCLickDo();
        EXPECT_EQ(choices.activeSelf(), shownAfter);
        // The count goes back to 0 on the second click, so it tells open from closed and is no
        // running total.
        EXPECT_EQ(dropDown.clickCount, shownAfter ? 1 : 0);
    }
}

TEST_F(LanguageChoice, AChoiceIsSavedInBothStoresAndEveryTextFollowsIt) {
    ReturnInfo& hub = startHub("de");
    DropDownRuvo& dropDown = showDropDown();
    struct Case {
        int choice;
        std::string code;
        std::string_view settings;
    };
    // German, the starting language, comes last, so choice 2 has to change something too.
    for (const Case& c : {Case{1, "USA", "Settings"}, Case{3, "FRANCE", "Paramètres"},
                          Case{4, "MEXICO", "Ajustes"}, Case{2, "GERMAN", "Einstellungen"}}) {
        dropDown.changeLanguage(c.choice);
        EXPECT_EQ(savedCode(), c.code) << c.choice;
        EXPECT_EQ(preferredCode(), c.code) << c.choice;
        // Asks the hub for its language instead of passing the code, which shows that the running
        // game has switched and not just the stores.
        EXPECT_EQ(hub.languagechangeclass->translatesettings(hub.returnLanguage()), c.settings) << c.choice;
    }
}

TEST_F(LanguageChoice, AnyOtherChoiceKeepsTheLanguage) {
    // Starting in French makes a silent fallback to USA visible.
    startHub("fr");
    DropDownRuvo& dropDown = showDropDown();
    // 0 and 5 lie just outside the valid choices 1 to 4.
    for (int choice : {0, 5, -1, 100}) {
        dropDown.changeLanguage(choice);
        EXPECT_EQ(savedCode(), "FRANCE") << choice;
        EXPECT_EQ(preferredCode(), "FRANCE") << choice;
    }
}

TEST_F(LanguageChoice, TheDeviceLanguageComesBackAtTheNextStart) {
    ReturnInfo& hub = startHub("de");
    EXPECT_EQ(hub.languageClassExtra->allPetsAreReal(hub.returnLanguage()),
              "*Alle Haustiere in diesem Spiel sind echte, lebende Tiere");
    showDropDown().changeLanguage(1);
    EXPECT_EQ(hub.languageClassExtra->allPetsAreReal(hub.returnLanguage()),
              "*All pets in this game are real living pets");

    // From here on the new hub is used; the reference above belongs to the run that ended.
    game.world().quit();
    game.restart();
    ReturnInfo& again = startHub("de");
    // The saved choice was USA, so German here means that the start overwrites it with the device
    // language.
    EXPECT_EQ(savedCode(), "GERMAN");
    EXPECT_EQ(preferredCode(), "GERMAN");
    EXPECT_EQ(again.returnLanguage(), "GERMAN");
}

TEST_F(LanguageChoice, SystemLanguageBeforeTheHubStaysInMemory) {
    // The instance is static, so this makes sure that no hub from elsewhere is present; with one,
    // the stores would be written.
    ASSERT_EQ(ReturnInfo::Instance(), nullptr);
    game.deviceInfo().setLanguage("es");
    // Adding the component is enough: the language is set without running a frame.
    game.world().createObject("SystemLanguage").addComponent<getSystemLanguage>();
    EXPECT_EQ(ReturnInfo::getLanguageInfo, "MEXICO");
    EXPECT_FALSE(game.saveFile().exists("Language"));
    EXPECT_FALSE(game.preferences().hasKey("Language"));
}

TEST_F(LanguageChoice, SystemLanguageWithTheHubUndoesAChoice) {
    startHub("it");
    // Italian is not among the game's languages, so the start saves USA.
    EXPECT_EQ(savedCode(), "USA");
    showDropDown().changeLanguage(3);
    // Changed after the hub started, so German can only come from the component added next.
    game.deviceInfo().setLanguage("de");
    game.world().createObject("SystemLanguage").addComponent<getSystemLanguage>();
    EXPECT_EQ(ReturnInfo::getLanguageInfo, "GERMAN");
    EXPECT_EQ(savedCode(), "GERMAN");
    EXPECT_EQ(preferredCode(), "GERMAN");
}

} // namespace
} // namespace paw::test
