// A purchase is all or nothing on disk: the game killed inside or right after any commit it makes
// leaves the coins and the item both changed or neither.
#include "tests/game/shop/ShopFixture.hpp"

#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/shop/store/itemBuyLogic.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace paw::test {
namespace {

// The parent accepts only this balance or this balance less the price: 1000 or 772 for the apparel
// item at 228.
constexpr int kStartCoins = 1000;

// The callbacks take the fixture as an argument because the list is built when the suite is
// instantiated, before any test has a game to act on.
struct Purchase {
    std::string name;
    // Opens what sells the item; the tap on `button` buys it.
    std::function<void(ShopFixture&)> open;
    std::string button;
    // The item's mark in the save file.
    std::string key;
    std::function<int(ShopFixture&)> price;
};

// Where the child dies: inside its k-th commit (before it lands) or right after it.
struct KillPoint {
    int commit;
    bool inside;
};

struct Case {
    Purchase purchase;
    KillPoint kill;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.purchase.name << (c.kill.inside ? " inside" : " after") << " commit " << c.kill.commit;
}

// Globals, since the SQLite hooks are plain function pointers. The forked child counts in its own
// copy, so the parent's values stay untouched.
int commitsSeen = 0;
int killAt = 0;

// SQLite calls this before the commit takes effect, so dying here must leave the old state.
// Returning 0 lets the commit proceed; a non-zero value would turn it into a rollback.
int killInsideCommit(void*) {
    if (++commitsSeen == killAt) ::raise(SIGKILL);
    return 0;
}
// Runs once a commit has been written to the write-ahead log, so that commit must survive the
// kill. SQLite calls it in WAL mode only, and registering it replaces the automatic checkpoint,
// which uses the same hook.
int killAfterCommit(void*, sqlite3*, const char*, int) {
    if (++commitsSeen == killAt) ::raise(SIGKILL);
    return SQLITE_OK;
}

std::vector<Purchase> purchases() {
    return {
        {"Store",
         [](ShopFixture& f) {
             // Empty stock makes the absence of item 201 a true starting state, which the test
             // asserts before buying.
             f.stock({});
             f.store().resetStoreOpened();
             f.store().openStore(4, 0);
             f.game.frame();
         },
         "card201", "itemStock",
         [](ShopFixture& f) { return f.world().find("card201")->getComponent<itemBuyLogic>()->price; }},
        {"ApparelShop",
         [](ShopFixture& f) {
             // A failed ASSERT leaves only this lambda and the test body runs on; the later check
             // that the button exists then stops it.
             ASSERT_TRUE(f.game.tap("ShopB"));
             f.game.advance(0.5);
         },
         "coinItem21", "coinItem21", [](ShopFixture&) { return 228; }},
        {"LockedFeature",
         [](ShopFixture& f) {
             auto& hub = *f.world().find(sceneObjects::ButtonsScript)->getComponent<MainButtonsLogic>();
             hub.showLockedFeature(7);
             f.game.advance(0.5);
         },
         "buyWithCoinsBtn", "featureState7",
         [](ShopFixture&) { return ReturnInfo::getFeatureUnlockCost(7); }},
    };
}

// Three purchases, three commit numbers and two kill moments give 18 cases. A commit number beyond
// what a purchase makes lets the child run to its end.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Purchase& p : purchases())
        for (int commit = 1; commit <= 3; ++commit)
            for (bool inside : {true, false})
                out.push_back({p, {commit, inside}});
    return out;
}

struct PurchaseKill : ShopFixture, ::testing::WithParamInterface<Case> {};

// Whether the item is bought in what the save file holds.
bool owned(platform::SaveFile& save, const std::string& key) {
    // The store keeps a map from item number to amount, so owning means having the key 201; the
    // other purchases save a flag of 1.
    if (key == "itemStock") return save.loadIntIntMap(key).contains(201);
    return save.loadInt(key) == 1;
}

TEST_P(PurchaseKill, LeavesTheCoinsAndTheItemBothChangedOrNeither) {
    const Case& c = GetParam();
    coins(kStartCoins);
    c.purchase.open(*this);
    ASSERT_NE(world().find(c.purchase.button), nullptr);
    const int price = c.purchase.price(*this);
    ASSERT_GT(price, 0);
    ASSERT_NE(world().find(c.purchase.button), nullptr);
    ASSERT_FALSE(owned(game.saveFile(), c.purchase.key));

    // The child buys in its own copy of memory. The parent's game still holds the state before the
    // purchase, so the result can be learned only from the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        commitsSeen = 0;
        killAt = c.kill.commit;
        // Hooks are installed after the fork and after the shop is open, so commits made while
        // preparing are not counted.
        sqlite3* db = game.device().database->handle();
        if (c.kill.inside)
            sqlite3_commit_hook(db, &killInsideCommit, nullptr);
        else
            sqlite3_wal_hook(db, &killAfterCommit, nullptr);
        game.tap(c.purchase.button);
        ::_exit(0); // the purchase made fewer commits than that
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // Any other ending, such as a crash or a different exit code, would say nothing about the
    // commit under test.
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;

    // The next start reads what the file holds.
    auto reopened = platform::SaveDatabase::open(game.dataDir());
    platform::SaveFile save(*reopened);
    const int coinsNow = save.loadInt("coins");
    const bool bought = owned(save, c.purchase.key);
    EXPECT_TRUE(coinsNow == kStartCoins || coinsNow == kStartCoins - price) << coinsNow;
    // For the apparel item, 772 with the item or 1000 without it passes; 772 without it or 1000
    // with it is a half-done purchase.
    EXPECT_EQ(coinsNow == kStartCoins - price, bought)
        << "coins " << coinsNow << ", bought " << bought << ", killed " << killed;
    // A purchase that saved nothing would pass both checks above, so a child that was not killed
    // must have bought the item.
    if (!killed) {
        EXPECT_TRUE(bought) << "a purchase that ran to its end is saved";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommit, PurchaseKill, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest needs unique names of letters and digits, which gives
                             // for example StoreInsideCommit1.
                             const Case& c = info.param;
                             return c.purchase.name + (c.kill.inside ? "InsideCommit" : "AfterCommit") +
                                    std::to_string(c.kill.commit);
                         });

} // namespace
} // namespace paw::test
