/*
 * Gives the hub world message nodes of many shapes and checks which are stored and with what
 * status. A message is taken when its version is above the saved one and a text can be read for
 * the player's language. The result shows in CloudGet's static status and string, in the save file
 * and in the raw preferences, and these have to agree. A saved mark limits the check to one read a
 * day.
 */
#include "tests/game/cloud/sponsor/SponsorWorld.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {
namespace {

constexpr const char* kTexts = R"("USA":{"message":"Hello, friends"},"GERMAN":{"message":"Hallo, Freunde"},)"
                               R"("FRANCE":{"message":"Salut"},"MEXICO":{"message":"Hola"})";

struct Messaged : CloudUp {
    explicit Messaged(const std::string& world) : CloudUp(world) {}
    void check() {
        hub().checkForWorldMessage();
        game.advance(0.2);
    }
};

TEST(WorldMessage, ANewerVersionIsStoredInThePlayersLanguageAndAnythingElseStoresNothing) {
    // An unknown language such as KLINGON, or none at all, falls back on the USA text. GERMAN does
    // not: without a GERMAN entry the status is 2, even though a USA text is there.
    const struct {
        const char* what;
        std::string node;
        const char* language;
        int status;
        const char* text;
    } cases[] = {
        {"newer, German", std::string(R"({"version":"7",)") + kTexts + "}", "GERMAN", 1, "Hallo, Freunde"},
        {"newer, a language without a text", std::string(R"({"version":"7",)") + kTexts + "}", "KLINGON", 1,
         "Hello, friends"},
        {"no language set", std::string(R"({"version":"7",)") + kTexts + "}", "", 1, "Hello, friends"},
        {"not newer", std::string(R"({"version":"6",)") + kTexts + "}", "GERMAN", 3, ""},
        {"no version", std::string("{") + kTexts + "}", "GERMAN", 2, ""},
        {"a version of letters", std::string(R"({"version":"seven",)") + kTexts + "}", "GERMAN", 2, ""},
        {"no text in the player's language", R"({"version":"7","USA":{"message":"Hi"}})", "GERMAN", 2, ""},
        {"a name not of seven letters", R"({"version":"7","USA":{"msg":"Hi there"}})", "USA", 2, ""},
        {"two members", R"({"version":"7","USA":{"message":"Hi","another":"Ho"}})", "USA", 2, ""},
        {"a text that is no string", R"({"version":"7","USA":{"message":7}})", "USA", 2, ""},
    };
    for (const auto& c : cases) {
        Messaged cloud(R"({"worldMessage":)" + c.node + "}");
        device::preferences().setString(keys::language, c.language);
        // With 6 saved, version 7 is newer and 6 is not: an equal version stores nothing.
        cloud.save().saveInt(keys::messageVersion, 6);
        cloud.check();
        const bool stored = c.status == CloudGet::MessageCodes::stored;
        EXPECT_EQ(CloudGet::messageStatus, c.status) << c.what;
        // A refused node uses up the day's check too, since the read itself succeeded.
        EXPECT_EQ(cloud.save().loadInt(keys::worldMessageChecked), 1) << c.what;
        EXPECT_EQ(cloud.save().loadInt(keys::messageVersion), stored ? 7 : 6) << c.what;
        EXPECT_EQ(cloud.save().loadInt(keys::haveNewMessage), stored ? 1 : 0) << c.what;
        EXPECT_EQ(cloud.save().loadInt(keys::messageToRead), stored ? 1 : 0) << c.what;
        EXPECT_EQ(cloud.save().loadString(keys::worldMessage), c.text) << c.what;
        // With nothing stored, the string in memory is the word "null" while the saved text is
        // empty. The last check of the loop makes sure that word does not get into the
        // preferences.
        EXPECT_EQ(CloudGet::worldMessageString.get(), stored ? c.text : "null") << c.what;
        const std::string raw = device::preferences().getString(keys::worldMessage);
        // The preferences keep a small JSON object, {"message":"Hallo, Freunde"}, from which
        // loadString above gave the bare text.
        EXPECT_EQ(raw, stored ? std::string(R"({"message":")") + c.text + "\"}" : "") << c.what;
        EXPECT_EQ(raw.find("null"), std::string::npos) << c.what;
    }
}

TEST(WorldMessage, NoNodeGivesTwoAndTheDayAsksOnce) {
    Messaged cloud("{}");
    // Reads made while the game started are counted out.
    const int reads = cloud.game.cloud().asked("read");
    cloud.check();
    EXPECT_EQ(CloudGet::messageStatus, CloudGet::MessageCodes::missing);
    EXPECT_EQ(cloud.game.cloud().asked("read"), reads + 1);
    cloud.check();
    EXPECT_EQ(cloud.game.cloud().asked("read"), reads + 1) << "checked today";
    cloud.save().saveInt(keys::worldMessageChecked, 0);
    cloud.check();
    EXPECT_EQ(cloud.game.cloud().asked("read"), reads + 2) << "a new day";
}

TEST(WorldMessage, AFailedReadLeavesTheDayUnchecked) {
    Messaged cloud(std::string(R"({"worldMessage":{"version":"7",)") + kTexts + "}}");
    // The node itself would be accepted, so the fault alone keeps the message out. The mark stays
    // at 0, which leaves the day's check still to be made.
    cloud.game.cloud().setFault("read", platform::HeadlessCloud::Fault::Fail);
    cloud.check();
    EXPECT_EQ(CloudGet::messageStatus, CloudGet::MessageCodes::none);
    EXPECT_EQ(cloud.save().loadInt(keys::worldMessageChecked), 0);
}

} // namespace
} // namespace paw::test
