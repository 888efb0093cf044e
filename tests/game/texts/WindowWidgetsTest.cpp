/*
 * Builds window widgets on bare UI objects, runs them in the fixture's game and checks the texts,
 * animator states, sounds and tutorial position they leave behind. A test hands a widget its text
 * objects, flags and animators inside a build callback, then steps frames or calls the widget,
 * then reads the result. Two language sources are in play: setLanguage for widgets that follow the
 * hub and setPreferredLanguage for those that read the stored preference, so a test must set the
 * one its widget reads before the widget writes. Widgets write at different moments (creation,
 * activation, first frame or a direct call), and the placing of the frame() calls shows which
 * moment a test relies on.
 */
#include "tests/game/texts/SeededDraws.hpp"
#include "tests/game/texts/TextRowCheck.hpp"
#include "tests/game/texts/WidgetFixture.hpp"

#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/texts/widgets/ads/TranslateCurrentlyNoAds.hpp"
#include "game/texts/widgets/rewards/YouRecievedReward.hpp"
#include "game/texts/widgets/account/translateAwesomeSignIn.hpp"
#include "game/texts/widgets/rewards/translateBravochoice.hpp"
#include "game/texts/widgets/vehicle/translateButtonUpgradeNotice.hpp"
#include "game/texts/widgets/rewards/translateBuySecret.hpp"
#include "game/texts/widgets/account/translateExtraInfoInvites.hpp"
#include "game/texts/widgets/ads/translateInterstitialLoad.hpp"
#include "game/texts/widgets/home/translateLoading.hpp"
#include "game/texts/widgets/ads/translateLoadingAdd.hpp"
#include "game/texts/widgets/vehicle/translateLoadingAddWalk.hpp"
#include "game/texts/widgets/rewards/translateLockedPrizeMatchy.hpp"
#include "game/texts/widgets/vehicle/translateMessageCato.hpp"
#include "game/texts/widgets/home/translateNextPage.hpp"
#include "game/texts/widgets/account/translatePleaseSignIn.hpp"
#include "game/texts/widgets/rewards/translatePuzzle.hpp"
#include "game/texts/widgets/account/translateSignCoins.hpp"
#include "game/texts/widgets/account/translateSmthngWrong.hpp"
#include "game/texts/widgets/ads/translateThankYou.hpp"
#include "game/texts/widgets/account/translateThisDeleteAreUsure.hpp"
#include "game/texts/widgets/vehicle/translateTitles.hpp"
#include "game/texts/widgets/home/translateTripleBtn.hpp"
#include "game/texts/widgets/vehicle/translateTutorialWalk.hpp"
#include "game/texts/widgets/account/translateWarningSignIn.hpp"
#include "game/texts/widgets/ads/translateWatchAddTillEnd.hpp"
#include "game/texts/widgets/rewards/translateYouGotCoins.hpp"
#include "game/texts/widgets/vehicle/translateYouGotWalk.hpp"
#include "game/texts/widgets/vehicle/translateZaruMessage.hpp"
#include "game/texts/widgets/vehicle/walkLoadingTxt.hpp"
#include "game/texts/widgets/vehicle/walkyTipsLogic.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace paw::test {
namespace {

// Adds the two helpers that several widget tests share. World building, text objects, the hub's
// language and frame stepping come from WidgetFixture.
struct WindowWidgets : WidgetFixture {
    // The language that the widgets which read the preference themselves see; the hub's copy in
    // the save file stays as it is.
    void setPreferredLanguage(std::string_view code) {
        // Call this before the widget is built or shown again. The loading widget, for example, is
        // expected to change its line at its next activation, not at the moment the preference
        // changes.
        game.preferences().setString("Language", code);
        game.preferences().save();
    }

    // Counts the entries of one clip in the mixer's history. Nothing here clears that history, so
    // a caller compares the count before and after an action instead of expecting an absolute
    // number.
    int plays(std::string_view clip) {
        int n = 0;
        for (const auto& play : game.device().audio->mixer().history())
            n += play.clip == clip;
        // The comparison yields a bool that is added as 0 or 1, so other clips in the history do
        // not affect the count.
        return n;
    }
};

// Runs one table of widgets through the same three steps: build, one frame, compare. The expected
// texts are the German ones, so a widget that ignored the hub and stayed in English would fail
// wherever the two wordings differ.
TEST_F(WindowWidgets, EachWindowWidgetFillsItsTextsAtItsFirstFrame) {
    setLanguage("GERMAN");
    struct Case {
        std::string what;
        // Kept as a callable because the objects may only be made inside build(); the table itself
        // is filled before any widget exists.
        std::function<engine::Text*()> make; // called while the screen is built
        std::string shown;
    };
    // A widget of type W on a new object, whose text `field` is a new text object.
    const auto with = [this]<class W>(std::type_identity<W>, engine::Ref<engine::Text> W::*field,
                                      std::function<void(W&)> configure = {}) {
        // The field pointer and the configure step are captured by value. The returned closure is
        // stored in the table and runs long after this call has ended, when references to the
        // parameters would dangle.
        return [this, field, configure]() -> engine::Text* {
            W& widget = world().createUIObject("Widget").addComponent<W>();
            engine::Text& text = textObject("WidgetText", &widget.transform());
            // A marker that no translation uses. If a widget writes nothing, "Made" remains, which
            // is just what the "thank you kept" case expects while watchTillEnd is left unset.
            text.setText("Made");
            widget.*field = &text;
            // Flags are set after the text field is wired but still inside build(), so they are in
            // place when the first frame runs. An empty std::function tests false, which lets
            // cases leave the step out.
            if (configure) configure(widget);
            return &text;
        };
    };
    // For widgets that write to the Text component on their own object instead of to one they are
    // given through a field. The text is therefore fetched from the widget itself.
    const auto own = [this]<class W>(std::type_identity<W>, std::function<void(W&)> configure = {}) {
        return [this, configure]() -> engine::Text* {
            W& widget = widgetWithText<W>("Widget", "Made");
            if (configure) configure(widget);
            // W depends on the template argument, so the template keyword is needed for the angle
            // bracket to be read as the start of an argument list.
            return widget.template getComponent<engine::Text>();
        };
    };
    // The type_identity argument names W, which own could not deduce otherwise. A bare lambda does
    // not deduce against std::function<void(W&)>, so the cases with a configure step wrap theirs
    // explicitly. To add a widget, choose with or own by where its text lives. Several rows may
    // cover one widget through different fields or flags, as the translatePuzzle rows do with
    // three fields.
    const Case cases[] = {
        {"sign-in title",
         with(std::type_identity<translateAwesomeSignIn>{}, &translateAwesomeSignIn::titleTxt), "KLASSE!"},
        {"sign-in unlock line",
         with(std::type_identity<translateAwesomeSignIn>{}, &translateAwesomeSignIn::unlockSignInTxt),
         "Melde dich an und schalte alle Funktionen frei!"},
        {"new memory", with(std::type_identity<translateBravochoice>{}, &translateBravochoice::textSetY),
         "Eine neue Erinnerung\nwurde freigeschaltet!"},
        {"invites",
         with(std::type_identity<translateExtraInfoInvites>{}, &translateExtraInfoInvites::textInfoextra),
         "Schicke deinen Freunden Spieleinladungen und verdiene gratis Geschenke!"},
        {"play games",
         with(std::type_identity<translateExtraInfoInvites>{}, &translateExtraInfoInvites::textInfoextra,
              std::function<void(translateExtraInfoInvites&)>([](auto& w) { w.playGames = true; })),
         "Spiele Minispiele und verdiene Münzen und Gegenstände!"},
        {"puzzle normal", with(std::type_identity<translatePuzzle>{}, &translatePuzzle::mediumText),
         "Mittel"},
        {"puzzle name", with(std::type_identity<translatePuzzle>{}, &translatePuzzle::petDayTxt), "*Quibbo*"},
        {"puzzle more info", with(std::type_identity<translatePuzzle>{}, &translatePuzzle::moreInfoBtnTxt),
         "Mehr Infos :)"},
        {"thank you kept", with(std::type_identity<translateThankYou>{}, &translateThankYou::textToSetObject),
         "Made"},
        {"thank you, watch to the end",
         with(std::type_identity<translateThankYou>{}, &translateThankYou::textToSetObject,
              std::function<void(translateThankYou&)>([](auto& w) { w.watchTillEnd = true; })),
         "Du musst dir die Werbung ansehen, bis\nder -Timer- abgelaufen ist, um die Belohnung zu bekommen!"},
        {"ad loading", own(std::type_identity<translateLoadingAdd>{}), "Wird geladen...Danke :)"},
        {"ad loading, seconds",
         own(std::type_identity<translateLoadingAdd>{},
             std::function<void(translateLoadingAdd&)>([](auto& w) { w.translate2 = true; })),
         "(Das kann ein paar Sekunden dauern)"},
        {"walk ad loading",
         with(std::type_identity<translateLoadingAddWalk>{}, &translateLoadingAddWalk::fewSecondsText),
         "(Das kann ein paar Sekunden dauern)"},
        {"next page", with(std::type_identity<translateNextPage>{}, &translateNextPage::textSet), "--->"},
        {"adventure title", with(std::type_identity<translateTitles>{}, &translateTitles::levelTitle),
         "Zauberwald"},
        {"adopt sign-in",
         with(std::type_identity<translatePleaseSignIn>{}, &translatePleaseSignIn::textSetObject),
         "Bitte melde dich mit deinem Pawville-Konto an, um dein neues Haustier zu adoptieren :)"},
        {"coins sign-in", with(std::type_identity<translateSignCoins>{}, &translateSignCoins::setThiTxt),
         "Bitte melde dich mit deinem Pawville-Konto an, um deine Münzen und Gegenstände zu speichern "
         "(und deinen Fortschritt auf einen anderen Computer mitzunehmen)."},
        {"busy servers",
         with(std::type_identity<translateSmthngWrong>{}, &translateSmthngWrong::textToSetObject),
         "Die Server sind gerade sehr beschäftigt :(\nBitte versuche es etwas später noch einmal"},
        {"sign-in warning",
         with(std::type_identity<translateWarningSignIn>{}, &translateWarningSignIn::translateText),
         "Melde dich an, um deinen Fortschritt wiederherzustellen und/oder zu speichern!"},
        {"walk tutorial", own(std::type_identity<translateTutorialWalk>{}), "Anleitung!"},
        {"watch to the end", own(std::type_identity<translateWatchAddTillEnd>{}),
         "Du musst dir die Werbung ansehen, bis\nder -Timer- abgelaufen ist, um die Belohnung zu bekommen!"},
        {"locked prize", own(std::type_identity<translateLockedPrizeMatchy>{}),
         "Schalte diesen Gegenstand für dein Haustier frei, indem du die Level darunter schaffst :)"},
        {"delete warning",
         with(std::type_identity<translateThisDeleteAreUsure>{}, &translateThisDeleteAreUsure::textSet),
         "Damit werden alle deine gespeicherten Daten gelöscht! Und dein Fortschritt! Du verlierst deinen "
         "ganzen "
         "Spielfortschritt!"},
        {"upgrade",
         with(std::type_identity<translateButtonUpgradeNotice>{}, &translateButtonUpgradeNotice::textSet),
         "Du hast genug Münzen für eine Verbesserung :)"},
    };
    for (const Case& c : cases) {
        engine::Text* text = nullptr;
        // The pointer is filled from inside the callback, so it is valid only once build() has run
        // it.
        build([&] { text = c.make(); });
        // One frame has to be enough for every row; a widget that filled its text later would
        // still show "Made" here.
        game.frame();
        // The case's label is added to the message, because all rows fail at this same line and
        // the shown text alone may fit two of them: the "few seconds" line appears in two rows.
        EXPECT_EQ(text->text(), c.shown) << c.what;
    }
}

// Checks that the notice's animation runs again at a second showing, not just once in the widget's
// life.
TEST_F(WindowWidgets, TheUpgradeNoticePlaysAtEachShowing) {
    translateButtonUpgradeNotice* notice = nullptr;
    build([&] {
        notice = &widgetWithText<translateButtonUpgradeNotice>("Upgrade");
        // The widget's own text also serves as the field it writes to, so the test needs no second
        // text object.
        notice->textSet = notice->getComponent<engine::Text>();
        // The watched animator sits on a separate object, so switching the notice off and on does
        // not touch the animator's own object.
        notice->upgradeButtonAnimator = &triggerWatch(textObject("UpgradeButton").gameObject(), {"upgrade"});
    });
    game.frame();
    EXPECT_EQ(notice->upgradeButtonAnimator->currentStateName(), "upgrade");
    // Puts the animator back by hand. Without this it would still be in "upgrade" from the first
    // showing and the last check would pass even if the second showing did nothing.
    notice->upgradeButtonAnimator->play("idle");
    notice->gameObject().setActive(false);
    notice->gameObject().setActive(true);
    // The state is read after a frame at both showings, which gives the animator time to act on
    // the trigger.
    game.frame();
    EXPECT_EQ(notice->upgradeButtonAnimator->currentStateName(), "upgrade");
}

// Uses two instances of one widget: one gets its text between creation and first frame, the other
// is left alone. Only the second may be given the default line at that frame.
TEST_F(WindowWidgets, TheNoAdsNoticeKeepsATextSetBeforeItsFirstFrame) {
    TranslateCurrentlyNoAds* watched = nullptr;
    TranslateCurrentlyNoAds* plain = nullptr;
    build([&] {
        watched = &widgetWithText<TranslateCurrentlyNoAds>("Watched");
        plain = &widgetWithText<TranslateCurrentlyNoAds>("Plain");
    });
    // Has to come before frame(). The point is that the widget's first-frame work must not
    // overwrite a text that was already chosen.
    watched->setYouHaveToWatchTheAddToReceiveReward();
    game.frame();
    EXPECT_EQ(textOf(*watched),
              "You have to watch the Add until\nthe -timer- runs out to receive the award!");
    EXPECT_EQ(textOf(*plain), "Please try again later,\ncurrently there are no Ads :(");

    setLanguage("GERMAN");
    // An explicit call does replace the kept text, and it uses the language of that moment: the
    // widget was built under English and is not rebuilt, yet it answers in German.
    watched->currentlyNoAdss();
    EXPECT_EQ(textOf(*watched), "Bitte versuche es später noch einmal,\nim Moment gibt es keine Werbung :(");
}

// Walks the menu through tutorial positions on both sides of each gate. Opening is refused at 107
// and allowed at 108, closing is refused at 109 and allowed at 110, and each allowed action moves
// the position on by one.
TEST_F(WindowWidgets, TheSlideInMenuOpensAndClosesOnlyAtTheTutorialsOwnSteps) {
    translateTripleBtn* menu = nullptr;
    engine::Animator* window = nullptr;
    build([&] {
        engine::GameObject& button = world().createUIObject("TripleButton");
        menu = &button.addComponent<translateTripleBtn>();
        menu->shopBtn = &textObject("Shop", &button.transform());
        menu->settingsBtn = &textObject("Settings", &button.transform());
        engine::GameObject& slideIn = world().createUIObject("WindowSlideInTripple_NOFF");
        window = &triggerWatch(slideIn, {"out"});
        // The window starts hidden, so a later activeSelf() of true can only come from the menu
        // button.
        slideIn.setActive(false);
        menu->WindowSlideInTripple_NOFF = &slideIn;
    });
    game.frame();
    EXPECT_EQ(textOf(menu->shopBtn), "Items shop");
    EXPECT_EQ(textOf(menu->settingsBtn), "Settings");

    // The tutorial is reached through the global instance and held by reference, so writing its
    // position here changes what the menu's own gate sees.
    StartTutorial& tutorial = lerpingGlobal::Instance()->zaruScriptGet().startTutorialGet();
    engine::GameObject& slideIn = window->gameObject();
    // One press of the button: the position it is made at, whether the window may open, and the
    // position expected afterwards.
    struct Step {
        int at;
        bool opens;
        int after;
    };
    // At 107 the press leaves the window closed and the position at 107. At 108 it opens the
    // window and the position becomes 109.
    for (const Step& s : {Step{107, false, 107}, Step{108, true, 109}}) {
        // Hides the window again before each press, so the result of one step cannot leak into the
        // next.
        slideIn.setActive(false);
        tutorial.position = s.at;
        const int soundsBefore = plays("popOutSimpleSfx");
        menu->onClickTripleBtn();
        // The click sound is expected even for the refused press, so sound and permission are
        // separate: exactly one more play per click.
        EXPECT_EQ(plays("popOutSimpleSfx"), soundsBefore + 1) << s.at;
        EXPECT_EQ(slideIn.activeSelf(), s.opens) << s.at;
        EXPECT_EQ(tutorial.position, s.after) << s.at;
    }

    // The window is still open from the press at 108, so its animator can react. It stays in
    // "idle", and the position stays at 109, because closing is not yet allowed.
    tutorial.position = 109;
    menu->onCloseBtnClick();
    game.frame();
    EXPECT_EQ(window->currentStateName(), "idle");
    EXPECT_EQ(tutorial.position, 109);

    // One position later the same call is let through: the animator goes to "out" and 110 becomes
    // 111. The order matters, since the check above needs a window that has not been closed yet.
    tutorial.position = 110;
    menu->onCloseBtnClick();
    game.frame();
    EXPECT_EQ(window->currentStateName(), "out");
    EXPECT_EQ(tutorial.position, 111);

    // Without a tutorial every press goes through.
    tutorial.position = 0;
    // The close above is checked only by its animation state, so the window is hidden directly
    // here to make the next opening visible.
    slideIn.setActive(false);
    menu->onClickTripleBtn();
    EXPECT_TRUE(slideIn.activeSelf());
}

// Checks that the window writes its texts at each activation, including the price, which stands in
// brackets on the title's second line.
TEST_F(WindowWidgets, TheSecretWindowShowsThePriceAndTheLanguageOfEachShowing) {
    translateBuySecret* secret = nullptr;
    build([&] {
        engine::GameObject& window = world().createUIObject("BuySecret");
        secret = &window.addComponent<translateBuySecret>();
        secret->title = &textObject("Title", &window.transform());
        secret->main = &textObject("Main", &window.transform());
    });
    // No frame has run yet, so the texts must already be written by the time build() returns.
    EXPECT_EQ(textOf(secret->title), "Unlock this Secret?\n(15)");
    EXPECT_EQ(textOf(secret->main),
              "Read your pet's diary for tips OR simply try to talk with your pet. You can "
              "also unlock secrets with coins :)");

    setLanguage("MEXICO");
    // Changing the language alone is not relied on to alter an open window. Switching it off and
    // on makes it write the title again, now in Spanish and with the same price of 15.
    secret->gameObject().setActive(false);
    secret->gameObject().setActive(true);
    EXPECT_EQ(textOf(secret->title), "¿Desbloquear este secreto?\n(15)");
}

// Covers three widgets whose texts are written by a call with a number, not by being shown. Each
// check follows its call directly, with no frame between.
TEST_F(WindowWidgets, CoinsAndRewardsAreWrittenAsTheWindowsShowThem) {
    translateYouGotCoins* coins = nullptr;
    translateYouGotWalk* walk = nullptr;
    YouRecievedReward* reward = nullptr;
    build([&] {
        coins = &world().createUIObject("YouGotCoins").addComponent<translateYouGotCoins>();
        coins->coinsSetText = &textObject("Coins");
        coins->textToSetObject = &textObject("Caption");
        walk = &world().createUIObject("YouGotWalk").addComponent<translateYouGotWalk>();
        walk->coinsSetText = &textObject("WalkCoins");
        walk->textToSetObject = &textObject("WalkCaption");
        reward = &world().createUIObject("Reward").addComponent<YouRecievedReward>();
        reward->textSet = &textObject("RewardText");
    });
    // Zero is shown like any other amount: the number stands between asterisks, so 0 gives "*0*"
    // just as 250 gives "*250*".
    coins->setNuumberOfCoinsGet(0);
    EXPECT_EQ(textOf(coins->coinsSetText), "*0*");
    EXPECT_EQ(textOf(coins->textToSetObject), "You won this much coins :)");
    walk->setNuumberOfCoinsGet(250);
    EXPECT_EQ(textOf(walk->coinsSetText), "*250*");
    EXPECT_EQ(textOf(walk->textToSetObject), "You won this much coins :)");

    // Only id 1 uses the amount, which it puts on a line of its own. Ids 2 and 3 receive the same
    // 25 but must not show it.
    const std::vector<std::pair<int, std::string>> rewards{{1, "You won this much coins :)\n25"},
                                                           {2, "You got \nExtra life :)"},
                                                           {3, "You got \nExtra moves :)"}};
    for (const auto& [id, shown] : rewards) {
        reward->callRewardInfo(id, 25);
        EXPECT_EQ(textOf(reward->textSet), shown) << id;
    }
    // The loop ends on id 3, so its text is still in the window when id 4 arrives, and that same
    // text is expected afterwards. Reordering the list above would change what this check means.
    reward->callRewardInfo(4, 25);
    EXPECT_EQ(textOf(reward->textSet), "You got \nExtra moves :)");
    setLanguage("GERMAN");
    // The language is looked up at each call, so the reward that was built under English now comes
    // out in German without being rebuilt.
    reward->callRewardInfo(2, 0);
    EXPECT_EQ(textOf(reward->textSet), "Du bekommst \nExtraleben :)");
}

// Steers the random choice so that each of the three tips comes up once, instead of hoping for it.
TEST_F(WindowWidgets, EachTipOfTheAdventureCanBeDrawn) {
    setPreferredLanguage("FRANCE");
    // A second instance outside the world, used only to look up the expected wording. Expected and
    // shown texts thus come from the same getter, and the comparison proves which tip was picked,
    // not how it is worded.
    const walkyTipsLogic own;
    for (int tip = 1; tip <= 3; ++tip) {
        // Prepares the generator so that a draw from 1 up to but not including 4 gives this tip.
        // It must stay directly before build(): another draw in between would shift the sequence.
        // The assertion stops the test if no fitting seed was found.
        ASSERT_TRUE(seedForDraw(tip, 1, 4));
        walkyTipsLogic* tips = nullptr;
        build([&] {
            tips = &world().createUIObject("Tips").addComponent<walkyTipsLogic>();
            tips->tipyTitle = &textObject("TipTitle");
            tips->tipyText = &textObject("TipText");
        });
        game.frame();
        EXPECT_EQ(tips->defaultLanguage, "FRANCE");
        // French puts a no-break space before the colon; an ordinary space here would not compare
        // equal.
        EXPECT_EQ(textOf(tips->tipyTitle), "Astuce\u00A0:");
        EXPECT_EQ(textOf(tips->tipyText), own.tipyWalkGameGet("FRANCE", tip)) << tip;
        // Needed beside the comparison above, which would also hold if the getter returned nothing
        // for this tip on both sides.
        EXPECT_FALSE(textOf(tips->tipyText).empty());
    }
}

// Gives the hub and the stored preference different settings. Both letters must end up with "USA",
// so the hub's German has no say in them.
TEST_F(WindowWidgets, WidgetsThatReadThePreferenceThemselvesFallBackToEnglish) {
    setLanguage("GERMAN");
    setPreferredLanguage("");
    translateMessageCato* cat = nullptr;
    translateZaruMessage* zaru = nullptr;
    build([&] {
        cat = &world().createUIObject("CatLetter").addComponent<translateMessageCato>();
        cat->catoMsgTxt = &textObject("CatText");
        zaru = &world().createUIObject("ZaruLetter").addComponent<translateZaruMessage>();
        zaru->catoMsgTxt = &textObject("ZaruText");
    });
    game.frame();
    EXPECT_EQ(cat->getLanguageInfo, "USA");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this line. The rest of the letter is left free to change.
    EXPECT_EQ(textOf(cat->catoMsgTxt).rfind("Yes! This is your arch-nemesis NEIGHBOURS CAT!\n", 0), 0u);
    EXPECT_EQ(zaru->getLanguageInfo, "USA");
    EXPECT_EQ(textOf(zaru->catoMsgTxt).rfind("This adventure is far from over!\n", 0), 0u);
}

// These widgets follow the stored preference, so setLanguage is not used here at all.
TEST_F(WindowWidgets, LoadingLinesFollowThePreferredLanguage) {
    setPreferredLanguage("GERMAN");
    translateInterstitialLoad* interstitial = nullptr;
    translateLoading* loading = nullptr;
    build([&] {
        interstitial = &widgetWithText<translateInterstitialLoad>("Interstitial");
        loading = &widgetWithText<translateLoading>("Loading");
    });
    // At creation already, before any frame.
    EXPECT_EQ(textOf(*interstitial), "Wird geladen...Danke :)");
    EXPECT_EQ(textOf(*loading), "Bitte warten :)");
    // The loading line also changes how its text may shrink, so the smallest font size is checked
    // along with the words.
    EXPECT_EQ(loading->getComponent<engine::Text>()->resizeTextMinSize(), 75);

    setPreferredLanguage("MEXICO");
    // The changed preference is picked up by showing the widget again; no new widget and no frame
    // are needed.
    loading->gameObject().setActive(false);
    loading->gameObject().setActive(true);
    EXPECT_EQ(textOf(*loading), "Espera un momento :)");
}

// Compares two widgets side by side, one with In and a delay of 0.5 seconds, the other with Out
// and no delay set. Both end in the same "in" animation; only its time differs.
TEST_F(WindowWidgets, TheVehicleLoadingWordComesInAfterItsDelayOrAtOnce) {
    walkLoadingTxt* delayed = nullptr;
    walkLoadingTxt* atOnce = nullptr;
    build([&] {
        delayed = &widgetWithText<walkLoadingTxt>("DelayedLoading");
        // The animator goes on the widget's own object, where the checks below look it up.
        triggerWatch(delayed->gameObject(), {"in"});
        delayed->In = true;
        delayed->delay = 0.5f;
        atOnce = &widgetWithText<walkLoadingTxt>("Loading");
        triggerWatch(atOnce->gameObject(), {"in"});
        atOnce->Out = true;
    });
    // The two frames must together stay shorter than the 0.5 second delay, or the "idle" check
    // below would fail.
    game.frame();
    game.frame();
    // The word is already written while its entrance is still waiting: the delay holds back the
    // animation, not the text.
    EXPECT_EQ(textOf(*delayed), "Loading...");
    EXPECT_EQ(delayed->getComponent<engine::Animator>()->currentStateName(), "idle");
    EXPECT_EQ(atOnce->getComponent<engine::Animator>()->currentStateName(), "in");
    // Advances by the full delay on top of the frames already run, so the waiting time has surely
    // passed.
    game.advance(0.5);
    EXPECT_EQ(delayed->getComponent<engine::Animator>()->currentStateName(), "in");
}

// Checks the text tables that live in the widgets themselves. A widget that gains its own table
// has to be added to this list to be covered.
TEST_F(WindowWidgets, TheWidgetsOwnTextsAreTranslatedAndPlain) {
    const std::span<const TextRow> own[] = {
        walkyTipsLogic::textRows(),       translateMessageCato::textRows(),
        translateZaruMessage::textRows(), translateInterstitialLoad::textRows(),
        translateLoading::textRows(),     translateThisDeleteAreUsure::textRows(),
    };
    // Findings are gathered over all tables and reported in one message, so a single run shows
    // every bad row instead of stopping at the first.
    std::vector<std::string> problems;
    for (std::span<const TextRow> rows : own) {
        // Each widget keeps its own table; the two letters share a getter name on purpose.
        for (std::string& p : tableProblems(std::span(&rows, 1)))
            problems.push_back(std::move(p));
        // The second pass looks at rows one by one, while the call above judges a table as a
        // whole.
        for (const TextRow& row : rows)
            for (std::string& p : rowProblems(row))
                problems.push_back(std::move(p));
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

} // namespace
} // namespace paw::test
