/*
 * Checks the diary's text tables through their lookups by breed, language and day. A failed lookup
 * answers with a word for "day" instead of an empty string or an error, so the tests treat that
 * word as the sign of a gap. One test sweeps the filled range, the others pin down the fallbacks
 * and the tip that is put together from a breed's account.
 */
#include "game/memories/DiaryStrings.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw {
namespace {

constexpr std::string_view kBreeds[] = {"bordercolli", "shibainu"};
constexpr std::string_view kLanguages[] = {"USA", "GERMAN", "FRANCE", "MEXICO"};

TEST(DiaryStrings, EveryDayOfEveryBreedHasItsEntryAndTipInEveryLanguage) {
    const DiaryStrings diary;
    for (std::string_view language : kLanguages) {
        const std::string_view day = diary.diarytitle(language);
        for (std::string_view breed : kBreeds)
            for (int n = 1; n <= DiaryStrings::days; ++n) {
                // The two lookups take their arguments in different orders. Breed and language are
                // both string views, so swapping them compiles and merely yields the fallback.
                const std::string_view entry = diary.diarycontent(breed, language, n);
                const std::string tip = diary.tipsfordiary(language, n, breed);
                EXPECT_FALSE(entry.empty() || entry == "Day" || entry == day) << breed << language << n;
                EXPECT_FALSE(tip.empty() || tip == "Day" || tip == day) << breed << language << n;
            }
        EXPECT_NE(diary.diarycontent("bordercolli", language, 7),
                  diary.diarycontent("shibainu", language, 7));
    }
}

TEST(DiaryStrings, DayTwentyAndAnythingOutsideTheDiaryGiveTheWordForDay) {
    const DiaryStrings diary;
    struct Case {
        std::string_view breed, language;
        int day;
        std::string_view entry, tip;
    };
    // Day 20 falls back to the language's own word, an unknown language to the English one. An
    // unknown breed gets the English word for its entry even in French, yet still has a tip on day
    // 4.
    const Case cases[] = {
        {"bordercolli", "GERMAN", 20, "Tag", "Tag"},
        {"shibainu", "MEXICO", 20, "Día", "Día"},
        {"bordercolli", "KLINGON", 3, "Day", "Day"},
        {"bordercolli", "USA", 0, "Day", "Day"},
        {"bordercolli", "USA", 21, "Day", "Day"},
        {"puppy", "FRANCE", 4, "Day",
         "Je me demande quel est vraiment mon nom\u00A0? Je ne comprends pas tout à fait la langue des "
         "humains..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(diary.diarycontent(c.breed, c.language, c.day), c.entry) << c.language << c.day;
        EXPECT_EQ(diary.tipsfordiary(c.language, c.day, c.breed), c.tip) << c.language << c.day;
    }
    EXPECT_EQ(diary.diarytitle("KLINGON"), "Day");
    EXPECT_EQ(diary.diarytitle("FRANCE"), "Jour");
}

TEST(DiaryStrings, TipNineteenNamesTheBreedsPhotoPage) {
    const DiaryStrings diary;
    EXPECT_EQ(diary.diarycontent("bordercolli", "GERMAN", 19),
              "Die Katze, Caty, ist jetzt meine Freundin. Mit Freunden ist das Leben schöner!");
    EXPECT_EQ(diary.tipsfordiary("GERMAN", 19, "bordercolli"),
              "Folge meiner Reise auf meiner Fotoseite: " +
                  std::string(DiaryStrings::socialAccount("bordercolli")));
    // The expected tip above is built from socialAccount itself, so it would also pass if both
    // breeds shared one account; this line rules that out.
    EXPECT_NE(DiaryStrings::socialAccount("bordercolli"), DiaryStrings::socialAccount("shibainu"));
    EXPECT_EQ(diary.tipsfordiary("USA", 19, "puppy"), "Day") << "a breed without a page";
    EXPECT_EQ(diary.tipsfordiary("USA", 18, "puppy"), diary.tipsfordiary("USA", 18, "shibainu"));
}

} // namespace
} // namespace paw
