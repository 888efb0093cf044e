/*
 * Assembles notification, sale timer, gift and level-up texts the way they are shown, then
 * compares the finished strings, so that a missing or doubled blank at a join fails along with a
 * wrong word. The fixture's named and countdown do the joining that several cases share. Tables
 * hold the expected results for the four languages, and separate loops cover the numbers and codes
 * that fall back to a default.
 */
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace paw::test {
namespace {

// The order matters: the expected arrays in the notification table are read with the same index.
constexpr std::array<std::string_view, 4> codes{"USA", "GERMAN", "FRANCE", "MEXICO"};

struct RewardTexts : ::testing::Test {
    LanguageClassExtra extra;
    LanguageChangeClass change;

    // What the schedule sends: the pet's name, one blank, the row's text.
    static std::string named(std::string_view name, std::string_view text) {
        // The join supplies the single blank, so the texts passed in must not begin with one.
        return std::string(name) + " " + std::string(text);
    }

    // The sale timer: the days word lower-cased, the others as they are.
    std::string countdown(std::string_view code, int days, int hours, int minutes, int seconds) const {
        // The unit numbers are 4 for days, 3 for hours and 1 for minutes. Seconds have no word of
        // their own: they follow the minutes after a dot. std::to_string adds no leading zero, so
        // 59 minutes and 5 seconds read "59.5".
        return std::to_string(days) + " " + std::string(extra.minutesSecondsHoursDaysTranslate(code, 4)) + " " +
               std::to_string(hours) + " " +
               std::string(extra.minutesSecondsHoursDaysTranslate(code, 3)) + "\n" + std::to_string(minutes) +
               "." + std::to_string(seconds) + " " +
               std::string(extra.minutesSecondsHoursDaysTranslate(code, 1));
    }
};

TEST_F(RewardTexts, NotificationsReadAsScheduledInEachLanguage) {
    // One row is a label for failure messages, a way to build the text for a code, and the four
    // expected results.
    struct Notification {
        std::string_view what;
        // Returns an owning string because some rows build a new one through named, and a view of
        // that temporary would dangle. std::function lets lambdas of different types share one
        // table.
        std::function<std::string(std::string_view)> text;
        std::array<std::string_view, 4> expected;
    };
    // The lambdas capture this to reach extra, which is fine because they are called within the
    // same test. Rows that use named expect the pet's name in front; the others take the text as
    // it comes.
    const Notification notifications[] = {
        {"morning title",
         [this](std::string_view c) { return std::string(extra.scheduleNotificationsTitle(c, 1)); },
         {"Morning routine!", "Morgenroutine!", "Routine du matin\u00A0!", "¡Rutina de la mañana!"}},
        {"midday title",
         [this](std::string_view c) { return std::string(extra.scheduleNotificationsTitle(c, 2)); },
         {"Midday routine!", "Mittagsroutine!", "Routine de midi\u00A0!", "¡Rutina del mediodía!"}},
        {"evening title",
         [this](std::string_view c) { return std::string(extra.scheduleNotificationsTitle(c, 3)); },
         {"Evening routine!", "Abendroutine!", "Routine du soir\u00A0!", "¡Rutina de la noche!"}},
        {"routine reminder",
         [this](std::string_view c) { return named("Zevi", extra.scheduleNotificationsMainTxt(c, 1)); },
         {"Zevi needs to go outside to the toilet!🐕", "Zevi muss nach draußen zur Toilette gehen!🐕",
          "Zevi doit sortir faire ses besoins\u00A0!🐕", "Zevi necesita salir al baño 🐕"}},
        {"walk routine",
         [this](std::string_view c) { return named("Bramzo", extra.scheduleNotificationsMainTxt(c, 2)); },
         {"Bramzo is full of energy. Time for a walk!🐾",
          "Bramzo ist voller Energie. Zeit für einen Spaziergang!🐾",
          "Bramzo est plein d’énergie. C’est l’heure de la promenade\u00A0!🐾",
          "Bramzo está lleno de energía. ¡Hora de dar un paseo!🐾"}},
        {"missing-you title",
         [this](std::string_view c) {
             // Number 1 selects the title and 2 the text, as with the two shelter functions
             // further down. The title stands alone, without a pet's name.
             return std::string(extra.scheduleNotificationsMissingYouSeventhDay(c, 1));
         },
         {"!-🐕-!", "!-🐕-!", "!-🐕-!", "!-🐕-!"}},
        {"missing-you text",
         [this](std::string_view c) {
             // The text starts with its verb, so it needs the name in front to form a sentence.
             return named("Zevi", extra.scheduleNotificationsMissingYouSeventhDay(c, 2));
         },
         {"Zevi is crying and waiting for you🙄 to come back every day😢",
          "Zevi weint und wartet darauf, dass du🙄 jeden Tag zurückkommst😢",
          "Zevi pleure et attend chaque jour que tu🙄 reviennes😢",
          "Zevi está llorando y esperando que🙄 regreses todos los días😢"}},
        {"shelter warning title",
         [this](std::string_view c) { return std::string(extra.scheduleNotificationsDogShelter(c, 1)); },
         {"🐾Pet shelter alert!🙄", "🐾Tierheimalarm!🙄",
          "🐾Alerte du refuge pour animaux\u00A0!🙄", "🐾¡Alerta del refugio de mascotas!🙄"}},
        {"shelter warning text, without a name",
         [this](std::string_view c) { return std::string(extra.scheduleNotificationsDogShelter(c, 2)); },
         {"You got a ticket for neglecting your pet!😢",
          "Du hast eine Strafe bekommen, weil du dein Haustier vernachlässigt hast!😢",
          "Tu as reçu une amende pour avoir négligé ton animal\u00A0!😢",
          "¡Te pusieron una multa por descuidar a tu mascota!😢"}},
        {"shelter pick-up title",
         [this](std::string_view c) {
             return std::string(extra.scheduleNotificationsDogShelterTAKENaway(c, 1));
         },
         {"🐾Pet shelter alert!", "🐾Tierheimalarm!", "🐾Alerte du refuge pour animaux\u00A0!",
          "🐾¡Alerta del refugio de mascotas!"}},
        {"shelter pick-up text",
         [this](std::string_view c) {
             // Unlike the shelter warning above, which addresses the player and takes no name,
             // this text is about the pet and begins with what will happen to it.
             return named("Rex", extra.scheduleNotificationsDogShelterTAKENaway(c, 2));
         },
         {"Rex will be taken by the pet shelter if you do not take care of him right now 😢",
          "Rex wird vom Tierheim abgeholt, wenn du dich nicht sofort um ihn kümmerst 😢",
          "Rex sera emmené au refuge pour animaux si tu ne t’en occupes pas tout de suite 😢",
          "Rex será llevado al refugio de mascotas si no lo cuidas ahora mismo 😢"}},
        {"flower gift title",
         [this](std::string_view c) { return std::string(extra.scheduleNotificationsRewardTitle(c, 1)); },
         {"Claim your 🎁gift: 1 x 🌻Flower", "Hol dir dein 🎁Geschenk: 1 x 🌻Blume",
          "Récupère ton 🎁cadeau\u00A0: 1 x 🌻Fleur", "Reclama tu 🎁regalo: 1 x 🌻Flor"}},
        {"butterfly gift title",
         [this](std::string_view c) { return std::string(extra.scheduleNotificationsRewardTitle(c, 2)); },
         {"Claim your 🎁gift: 1 x 🦋Butterfly", "Hol dir dein 🎁Geschenk: 1 x 🦋Schmetterling",
          "Récupère ton 🎁cadeau\u00A0: 1 x 🦋Papillon", "Reclama tu 🎁regalo: 1 x 🦋Mariposa"}},
        {"gift text",
         [this](std::string_view c) { return std::string(extra.scheduleNotificationsReward(c, 1)); },
         {"Visit your pet🐾 and claim the gift :)", "Besuch dein Haustier🐾 und hol dir das Geschenk :)",
          "Va voir ton animal🐾 et récupère le cadeau :)", "Visita a tu mascota🐾 y reclama el regalo :)"}},
    };
    // Each row is tried in all four languages, and the message names both row and code, since a
    // failure would otherwise point to the same line for the whole table.
    for (const Notification& n : notifications)
        for (std::size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(n.text(codes[i]), n.expected[i]) << n.what << " " << codes[i];
}

TEST_F(RewardTexts, EveryRoutineButMiddayRemindsOfTheToilet) {
    for (std::string_view code : codes) {
        // Routine 1 is the reference. Its text is also the fallback, so 3 needs no text of its own
        // and unknown numbers still produce a usable reminder.
        const std::string_view toilet = extra.scheduleNotificationsMainTxt(code, 1);
        // The evening reminder (3) too, and numbers no routine has.
        for (int routine : {0, 3, -1, 99})
            EXPECT_EQ(extra.scheduleNotificationsMainTxt(code, routine), toilet) << code << " " << routine;
        // Midday has to stand apart; without this, a function that ignored the routine number
        // would pass the loop above.
        EXPECT_NE(extra.scheduleNotificationsMainTxt(code, 2), toilet) << code;
    }
}

TEST_F(RewardTexts, TheMissingYouTitleAndTheSaleSmileAreTheSameEverywhere) {
    for (std::string_view code : codes)
        EXPECT_EQ(extra.scheduleNotificationsMissingYouSeventhDay(code, 1), "!-🐕-!") << code;
    // The lower-case and the empty code are in the list to show that this smile does not depend on
    // the language at all, whereas other texts answer an unknown code with an empty string.
    for (std::string_view code : {"USA", "GERMAN", "FRANCE", "MEXICO", "usa", ""})
        EXPECT_EQ(extra.salesBought(code), ":)") << code;
}

// The dot between minutes and seconds is a separator, not a decimal point: 12 and 30 give "12.30",
// while 7 and 0 give "7.0".
TEST_F(RewardTexts, TheSaleTimerWritesEachUnitAsItsLanguageDoes) {
    struct Case {
        std::string_view code;
        int days, hours, minutes, seconds;
        std::string_view timer;
    };
    // The rows include zeros in different places, because a unit at zero is still written out: no
    // days in Spanish reads "0 días".
    const Case cases[] = {
        {"USA", 2, 5, 12, 30, "2 days 5 hours\n12.30 minutes"},
        {"GERMAN", 3, 23, 59, 5, "3 Tage 23 Stunden\n59.5 Minuten"},
        {"FRANCE", 2, 0, 7, 0, "2 jours 0 heures\n7.0 minutes"},
        {"MEXICO", 0, 1, 0, 9, "0 días 1 horas\n0.9 minutos"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countdown(c.code, c.days, c.hours, c.minutes, c.seconds), c.timer) << c.code;

    // Once the sale was bought, the come-back text puts its own line above the timer.
    const std::pair<std::string_view, std::string_view> comeBack[] = {
        {"USA", "New sale in:\n0 days 3 hours\n0.0 minutes"},
        {"GERMAN", "Neues Angebot in:\n0 Tage 3 Stunden\n0.0 Minuten"},
        {"FRANCE", "Nouvelle promo dans\u00A0:\n0 jours 3 heures\n0.0 minutes"},
        {"MEXICO", "Nueva oferta en:\n0 días 3 horas\n0.0 minutos"},
    };
    // The heading has no line break of its own, so the join adds it. With three hours left and the
    // rest at zero, the English result is "New sale in:", then "0 days 3 hours", then "0.0
    // minutes".
    for (const auto& [code, text] : comeBack)
        EXPECT_EQ(std::string(extra.newSaleIn(code)) + "\n" + countdown(code, 0, 3, 0, 0), text) << code;
}

// The text itself does not know the gift number. The caller puts "#", the number and a blank in
// front, so gift 2 in English becomes "#2 Anniversary gift 4 you :)".
TEST_F(RewardTexts, TheAnniversaryGiftFollowsItsNumber) {
    struct Case {
        std::string_view code;
        int gift;
        std::string_view window;
    };
    const Case cases[] = {
        {"USA", 1, "#1 Anniversary gift 4 you :)"},
        {"USA", 2, "#2 Anniversary gift 4 you :)"},
        {"GERMAN", 3, "#3 Jubiläumsgeschenk für dich :)"},
        {"FRANCE", 2, "#2 Cadeau d’anniversaire pour toi :)"},
        {"MEXICO", 1, "#1 Regalo de aniversario para ti :)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ("#" + std::to_string(c.gift) + " " + std::string(change.anniversary(c.code)), c.window)
            << c.code;
}

// No blanks are added in these joins, so the labels have to carry them: the two day labels enclose
// the 4 as "Day 4 Completed :)". The level label likewise ends in its own dot, which gives
// "Level.5".
TEST_F(RewardTexts, TheLevelUpWindowJoinsItsLabelsWithTheNumbers) {
    struct Case {
        std::string_view code, dayDone, level;
    };
    const Case cases[] = {
        {"USA", "Day 4 Completed :)", "Level.5"},
        {"GERMAN", "Tag 4 geschafft :)", "Level.5"},
        {"FRANCE", "Jour 4 terminé :)", "Niveau.5"},
        {"MEXICO", "Día 4 completado :)", "Nivel.5"},
    };
    for (const Case& c : cases) {
        // The key comes first, the language second.
        EXPECT_EQ(std::string(change.achivements("dayA", c.code)) + "4" +
                      std::string(change.achivements("dayB", c.code)),
                  c.dayDone);
        EXPECT_EQ(std::string(change.achivements("newlvl", c.code)) + "5", c.level);
        // Both arguments are string views, so the compiler accepts them in the wrong order. A
        // language code matches no key, and the result is an empty string.
        EXPECT_EQ(change.achivements(c.code, "dayA"), "") << c.code;
    }
}

// Numbers 1 to 3 have a word each, and the third is also the fallback.
TEST_F(RewardTexts, TheCoinsWindowGivesTheAdsWordForEveryOtherNumber) {
    for (std::string_view code : codes) {
        const std::string_view buy = extra.buyOrEarn(code, 1);
        const std::string_view play = extra.buyOrEarn(code, 2);
        const std::string_view ads = extra.buyOrEarn(code, 3);
        // All three pairs are compared, because two inequalities alone would still allow the first
        // and last word to be equal.
        EXPECT_NE(buy, play) << code;
        EXPECT_NE(play, ads) << code;
        EXPECT_NE(buy, ads) << code;
        for (int number : {0, 4, -1, 99})
            EXPECT_EQ(extra.buyOrEarn(code, number), ads) << code << " " << number;
    }
    // The loop shows just that the fallback equals number 3; this fixes the actual word.
    EXPECT_EQ(extra.buyOrEarn("USA", 0), "Ads");
}

} // namespace
} // namespace paw::test
