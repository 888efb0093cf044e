// The progress in the cloud: building and writing the full record, and checking and applying a full
// restore, each timed in turn with one plain save batch of the same keys in the same run. The
// "vsPlainBatch" counter is the ratio of the two.
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/progress/ProgressRestore.hpp"
#include "game/cloud/progress/SaveProgress.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/save/SaveBatch.hpp"
#include "tests/support/TestGame.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>

namespace {

using paw::CloudGet;
using paw::SaveProgress;
using Clock = std::chrono::steady_clock;

// A game brought to the signed-in state with a filled save file, shared by both benchmarks. The
// user id is the root of the path the record is written under.
struct SignedInGame {
    paw::test::TestGame game;
    std::string uid;

    // The order matters: the cloud is told it is available before anything asks to sign in, and
    // the game service must have authenticated before its auth code is handed to the cloud. Each
    // answer arrives through a callback, so frames are run until its flag is set.
    SignedInGame() {
        game.loadScene("SplashyFirstAsyncB");
        game.cloud().answerStartup(paw::platform::Cloud::Status::Available);
        game.frame();
        bool authenticated = false, signedIn = false;
        game.cloud().gameService().authenticate([&](bool ok) { authenticated = ok; });
        until([&] { return authenticated; });
        game.cloud().signInWithAuthCode(game.cloud().gameService().serverAuthCode(),
                                        [&](paw::platform::CloudResult r) { signedIn = r.ok(); });
        until([&] { return signedIn; });
        uid = game.cloud().currentUserId().value_or("");
        // A player well into the game: every numbered key holds something.
        auto& save = game.saveFile();
        save.saveInt("coins", 4321);
        for (int i = 0; i < SaveProgress::itemCoinsCount; ++i)
            save.saveInt("coinItem" + std::to_string(i), i % 2);
        // These keys are base name plus index, the same form that plainBatch writes, so both sides
        // work on filled entries.
        for (int i = 0; i < SaveProgress::secretsCount; ++i)
            save.saveInt("secretA" + std::to_string(i), 1);
    }
    // Runs frames until the condition holds, at most 600 of them. The condition is tested before
    // each frame, so an answer that has already come costs no frame. It returns nothing: after the
    // limit it simply comes back with the condition still false.
    void until(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i)
            game.frame();
    }
    // The same keys the record holds, each saved as a plain value, in one batch.
    void plainBatch(const SaveProgress& p, int salt) {
        auto& save = game.saveFile();
        // Lives to the end of the function, so every save below falls inside the one batch.
        paw::platform::SaveBatch batch(save);
        // The salt shifts the value so that calls with different salts write different numbers:
        // with 100 coins, salts 1 and 2 give 101 and 102.
        save.saveInt("coins", p.coins + salt);
        save.saveInt("walkMaxLevel", p.levelWalk + salt);
        save.saveInt("maxLevelMatchy", p.levelMatchy + salt);
        // One key for each element: the third element of an array with base "coinItem" goes to
        // "coinItem2". An empty array writes nothing.
        auto numbered = [&](const SaveProgress::IntArray& a, const std::string& base) {
            for (size_t i = 0; i < a.size(); ++i)
                save.saveInt(base + std::to_string(i), a[i] + salt);
        };
        numbered(p.skateInt, "VehicleState");
        numbered(p.skateLevelInt, "VehicleLevel");
        numbered(p.itemCoins, "coinItem");
        numbered(p.itemSecrets, "secretA");
        numbered(p.QuibboGameBodyArray, "MultyGameBoughtBody");
        numbered(p.QuibboGameMouthArray, "MultyGameBoughtMouth");
        numbered(p.QuibboGameEyesArray, "MultyGameBoughtEyes");
        // Takes the array by value, so the record itself stays as it was. An array is saved whole
        // under one key, so shifting its first element is enough to make the saved value differ;
        // an empty one stays empty.
        auto changed = [salt](SaveProgress::IntArray a) {
            if (!a.empty()) a[0] += salt;
            return a;
        };
        save.saveIntArray("flowersCopy", changed(p.flowers));
        save.saveIntArray("butsCopy", changed(p.butNumber));
        save.saveIntArray("stockCopy", changed(p.itemStock));
        save.saveIntArray("achievementsCopy", changed(p.achivements));
        save.saveFloat("MultyGameplayerScore", p.playerScoreQuibbo + static_cast<float>(salt));
    }
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_RecordBuildAndWriteVsPlainBatch(benchmark::State& state) {
    SignedInGame g;
    double record = 0, plain = 0;
    int n = 0;
    for (auto _ : state) {
        ++n;
        // Done before the clock starts: the record gets a new coin count each time, 4001 and then
        // 4002, without the cost of this save being counted in either half.
        g.game.saveFile().saveInt("coins", 4000 + n);
        const auto t0 = Clock::now();
        const std::string json = SaveProgress::build().toJson();
        bool done = false;
        g.game.device().cloud->writeRaw(paw::platform::Cloud::Database::Main, g.uid + "/SaveData", json,
                                        [&](paw::platform::CloudResult) { done = true; });
        // The write counts as finished only when its callback has run, so the frames needed to get
        // there are part of the record's time.
        g.until([&] { return done; });
        const auto t1 = Clock::now();
        // The record is built again inside this half, so both halves pay for one build.
        g.plainBatch(SaveProgress::build(), n);
        const auto t2 = Clock::now();
        record += seconds(t1 - t0);
        plain += seconds(t2 - t1);
    }
    // A ratio of the summed times, not a mean of ratios: 3 ms against 2 ms gives 1.5. The time the
    // library itself reports covers both halves and the coin save together.
    state.counters["vsPlainBatch"] = plain > 0 ? record / plain : 0;
}
BENCHMARK(BM_RecordBuildAndWriteVsPlainBatch)->Unit(benchmark::kMicrosecond);

void BM_RestoreCheckAndApplyVsPlainBatch(benchmark::State& state) {
    SignedInGame g;
    // The record is written once and read back, so the loop checks a snapshot that came through
    // the cloud's own read.
    const std::string json = SaveProgress::build().toJson();
    bool written = false;
    g.game.device().cloud->writeRaw(paw::platform::Cloud::Database::Main, g.uid + "/SaveData", json,
                                    [&](paw::platform::CloudResult) { written = true; });
    g.until([&] { return written; });
    std::optional<paw::cloud::Snapshot> node;
    g.game.device().cloud->read(
        paw::platform::Cloud::Database::Main, g.uid,
        [&](paw::platform::CloudResult, paw::cloud::Snapshot s) { node = std::move(s); });
    g.until([&] { return node.has_value(); });
    // Built once outside the loop, so here the plain half times only the batch.
    const SaveProgress p = SaveProgress::build();
    double restore = 0, plain = 0;
    int n = 0;
    for (auto _ : state) {
        ++n;
        const auto t0 = Clock::now();
        const auto checked = paw::ProgressRestore::check(*node);
        // Applied only when the check gave a result; the check's cost is counted either way.
        if (checked) CloudGet::instance->applyRestore(*checked);
        const auto t1 = Clock::now();
        g.plainBatch(p, n);
        const auto t2 = Clock::now();
        restore += seconds(t1 - t0);
        plain += seconds(t2 - t1);
        if (!checked) state.SkipWithError("the record did not pass its check");
    }
    state.counters["vsPlainBatch"] = plain > 0 ? restore / plain : 0;
}
BENCHMARK(BM_RestoreCheckAndApplyVsPlainBatch)->Unit(benchmark::kMicrosecond);

} // namespace
