// The device's hook makes each action the engine runs one save batch: one commit, or none when the
// action saved nothing.
#include "platform/save/ActionSaveBatch.hpp"

#include "engine/objects/ActionScope.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using paw::engine::ActionScope;
using paw::platform::ActionSaveBatch;
using paw::platform::PreferenceStore;
using paw::platform::SaveDatabase;
using paw::platform::SaveFile;
using paw::test::CapturedLog;

namespace {

struct Stores : ::testing::Test {
    std::unique_ptr<SaveDatabase> db = SaveDatabase::openInMemory();
    SaveFile save{*db};
    PreferenceStore prefs{*db};
    ActionSaveBatch hook{save, prefs};
};

TEST_F(Stores, AnActionIsOneCommitAndOneThatSavesNothingIsNone) {
    const auto before = db->commits();
    {
        ActionScope action;
        ASSERT_TRUE(save.saveInt("coins", 973));
        {
            ActionScope nested; // a timer's callback run from the handler, say
            ASSERT_TRUE(save.saveInt("coinItem21", 1));
        }
        ASSERT_TRUE(save.saveIntIntMap("itemStock", {{201, 1}}));
        EXPECT_EQ(db->commits(), before) << "nothing lands before the action ends";
    }
    EXPECT_EQ(db->commits(), before + 1);
    {
        ActionScope idle;
        EXPECT_EQ(save.loadInt("coins"), 973);
    }
    EXPECT_EQ(db->commits(), before + 1) << "an action that only read made no commit";
    ASSERT_TRUE(save.saveInt("outside", 1));
    EXPECT_EQ(db->commits(), before + 2) << "outside an action a save is its own commit";
}

// A press that writes back what the save already holds, or removes a key that is not there, changes
// nothing and commits nothing, in an action or outside one.
TEST_F(Stores, AnActionThatChangesNothingCommitsNothing) {
    ASSERT_TRUE(save.saveInt("coins", 973));
    ASSERT_TRUE(save.saveIntIntMap("itemStock", {{201, 1}}));
    prefs.setInt("music", 1);
    ASSERT_TRUE(prefs.save());
    const auto before = db->commits();
    {
        ActionScope action;
        EXPECT_TRUE(save.saveInt("coins", 973));
        EXPECT_TRUE(save.saveIntIntMap("itemStock", {{201, 1}}));
        save.remove("neverSaved");
        prefs.setInt("music", 1);
    }
    EXPECT_TRUE(save.saveInt("coins", 973));
    EXPECT_EQ(db->commits(), before);
    // The same number under another type is a change.
    EXPECT_TRUE(save.saveLong("coins", 973));
    EXPECT_EQ(db->commits(), before + 1);
    EXPECT_EQ(save.typeOf("coins"), paw::platform::SaveType::Long);
}

TEST_F(Stores, AnActionEndedByAnExceptionSavesNothingOfIt) {
    CapturedLog log;
    try {
        ActionScope action;
        ASSERT_TRUE(save.saveInt("coins", 1));
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(save.exists("coins"));
    EXPECT_TRUE(log.contains("SaveBatch: ended by an exception")) << log.text();
}

// A preference saved during an action lands in the action's one commit, whether it was saved before
// the action's first save-file write, after it, or with none.
TEST_F(Stores, APreferenceSaveAskedForInsideAnActionLandsInTheActionsCommit) {
    enum class Order { PreferenceFirst, SaveFileFirst, PreferenceOnly };
    int value = 0;
    for (Order order : {Order::PreferenceFirst, Order::SaveFileFirst, Order::PreferenceOnly}) {
        ++value;
        const auto before = db->commits();
        {
            ActionScope action;
            if (order == Order::SaveFileFirst) ASSERT_TRUE(save.saveInt("featureState4", value));
            prefs.setInt("turnedOn", value);
            EXPECT_FALSE(prefs.save());
            EXPECT_TRUE(prefs.saveDeferred());
            if (order == Order::PreferenceFirst) ASSERT_TRUE(save.saveInt("featureState4", value));
            EXPECT_EQ(db->commits(), before) << "nothing lands before the action ends";
        }
        EXPECT_EQ(db->commits(), before + 1) << "order " << static_cast<int>(order);
        EXPECT_FALSE(prefs.hasUnsavedChanges());
        EXPECT_FALSE(prefs.saveDeferred());
        PreferenceStore reread(*db);
        EXPECT_EQ(reread.getInt("turnedOn"), value) << "order " << static_cast<int>(order);
    }
}

// The preferences are not the save file's to lose: an action whose batch is rolled back still
// saves them, on their own.
TEST_F(Stores, APreferenceSavedInAnActionThatFailsIsStillSaved) {
    CapturedLog log;
    try {
        ActionScope action;
        ASSERT_TRUE(save.saveInt("coins", 1));
        prefs.setInt("turnedOn", 1);
        EXPECT_FALSE(prefs.save());
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(save.exists("coins"));
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    PreferenceStore reread(*db);
    EXPECT_EQ(reread.getInt("turnedOn"), 1);
}

TEST_F(Stores, TheHookIsTheDevicesWhileItLives) {
    EXPECT_EQ(ActionScope::installed(), &hook);
    {
        ActionSaveBatch second(save, prefs);
        EXPECT_EQ(ActionScope::installed(), &second);
    }
    EXPECT_EQ(ActionScope::installed(), nullptr) << "the replaced hook is not put back";
}

} // namespace
