/*
 * Checks the home's menu window: its captions in four languages, and where its entries lead. The
 * tests open it with a real tap on the menu button and tap the entries by their full path. They
 * then let time pass before checking that the window has gone. Hub and menu are looked up on every
 * call, so the helpers still work after a scene has been reloaded.
 */
#include "tests/game/pet/hub/ButtonsFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/widgets/home/translateTripleBtn.hpp"

#include <array>
#include <string>

namespace paw::test {
namespace {

constexpr std::string_view kWindow = "/Canvas/WindowSlideInTripple_NOFF";

// The home's menu window, opened by the menu button.
struct MenuWindow : ButtonsFixture {
    translateTripleBtn& menu() { return *hub().trippleButton->getComponent<translateTripleBtn>(); }
    // Asks for the whole hierarchy, so a window under a hidden parent counts as hidden too.
    bool windowShown() { return menu().WindowSlideInTripple_NOFF->activeInHierarchy(); }
    void open() {
        ASSERT_TRUE(game.tap("trippleButton"));
        ASSERT_TRUE(windowShown());
    }
    // An entry of the window, by its own name (the top row has a settings button of the same name).
    bool tapEntry(std::string_view entry) {
        return game.tap(std::string(kWindow) + "/" + std::string(entry));
    }
    // The entry needs a direct child named "caption" that carries a Text.
    static std::string caption(const MainButtonsLogic::ObjectRef& entry) {
        return entry->transform().find("caption")->gameObject().getComponent<engine::Text>()->text();
    }
};

TEST_F(MenuWindow, EachEntryShowsItsTextInThePlayersLanguage) {
    struct Case {
        const char* language;
        std::array<const char*, 4> shopMemoriesBreedsSettings;
    };
    for (const Case& c : {Case{"USA", {"Items shop", "Memories", "Breeds", "Settings"}},
                          Case{"GERMAN", {"Artikel-Shop", "Erinnerungen", "Rassen", "Einstellungen"}},
                          Case{"FRANCE", {"Boutique d’objets", "Souvenirs", "Races", "Paramètres"}},
                          Case{"MEXICO", {"Tienda de objetos", "Recuerdos", "Razas", "Ajustes"}}}) {
        // The language is saved before start() runs again by hand, because start() fills the
        // captions from it. One loaded scene thus serves all four languages.
        ReturnInfo::E3saveString(keys::language, c.language);
        menu().start();
        const std::array<std::string, 4> shown{caption(hub().ShopBtnT), caption(hub().MemoriesBtnT),
                                               caption(hub().DogChoiceBtnT), caption(hub().SettingsBtnT)};
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], c.shopMemoriesBreedsSettings[i]) << c.language << " entry " << i;
    }
}

TEST_F(MenuWindow, SettingsOpensTheSettingsPanelAndTheMenuMakesWayForIt) {
    open();
    ASSERT_TRUE(tapEntry("SettingsBtnT"));
    EXPECT_NE(game.find("SettingsPanel_NOFF"), nullptr);
    game.advance(1);
    EXPECT_FALSE(windowShown());
}

TEST_F(MenuWindow, TheStoreItOpensLeavesNoMenuBehindWhenItCloses) {
    open();
    ASSERT_TRUE(tapEntry("ShopBtnT"));
    ASSERT_NE(game.find("storeGeneral_NOFF"), nullptr);
    game.advance(1);
    ASSERT_TRUE(game.tap("/CanvasStore/BuyItemsGeneral/storeGeneral_NOFF/closeBtn"));
    game.advance(1);
    EXPECT_EQ(game.find("storeGeneral_NOFF"), nullptr);
    // Checked again after the store has gone, because closing it must not bring the menu window
    // back.
    EXPECT_FALSE(windowShown());
}

TEST_F(MenuWindow, MemoriesAndBreedsOpenTheirScenes) {
    for (auto [entry, scene] :
         {std::pair{"MemoriesBtnT", "Memories"}, std::pair{"DogChoiceBtnT", "BreedChoice"}}) {
        open();
        ASSERT_TRUE(tapEntry(entry));
        // Waits up to five seconds for the scene change; the check after it decides whether the
        // right scene came.
        runUntil([&] { return world().activeSceneName() == scene; }, 5);
        EXPECT_EQ(world().activeSceneName(), scene) << entry;
        // The next entry needs the home again. Its pet starts anew, so the wait for the main loop
        // from the fixture's SetUp is repeated.
        game.loadScene(sceneNames::MainActivity);
        runUntil([this] { return hub().dogPlayLogicS && hub().dogPlayLogicS->isInMainLoop(); }, 3);
    }
}

} // namespace
} // namespace paw::test
