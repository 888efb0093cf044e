/*
 * Adds a second player, Ann, as a separate cloud client on the same store, so what one side writes
 * the other can read. Her answers arrive only while she is pumped, so each helper starts a request
 * and then runs the game until its optional is filled. Set-up signs her in before it writes the
 * two players' names.
 */
#pragma once

#include "tests/game/cloud/friends/FriendsFixture.hpp"

#include "game/cloud/links/InviteLink.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "tests/support/TempFolder.hpp"

#include <memory>
#include <optional>
#include <string>

namespace paw::test {

// This game's player and Ann, another game on the same store, whose client the test drives.
struct TwoPlayers : FriendsFixture {
    // Declared before the client, so it is destroyed after it and the folder outlasts its user.
    TempFolder annFolder{"ann"};
    std::unique_ptr<platform::HeadlessCloud> ann;
    std::string annUid;

    void SetUp() override {
        FriendsFixture::SetUp();
        // The store folder is shared with this game, but the data folder is Ann's own, which keeps
        // her account apart. Her callbacks are queued on this game's main thread and her clock is
        // this game's.
        ann = std::make_unique<platform::HeadlessCloud>(platform::CoreCloud::Settings{
            .storeFolder = game.dataDir() / "cloud-store",
            .dataFolder = annFolder.path(),
            .playerName = "Ann",
            .post = [this](std::function<void()> action) { world().mainThread().enqueue(std::move(action)); },
            .online = [] { return true; },
            .deviceMilliseconds = [this] { return game.clock().utcMilliseconds(); },
            .giftItems = {},
        });
        ann->answerStartup(Status::Available);
        // An empty optional means no answer yet, while false is an answer that reports failure.
        std::optional<bool> authenticated, signedIn;
        ann->gameService().authenticate([&](bool ok) { authenticated = ok; });
        runUntil([&] { return annAnswered(authenticated); }, 5);
        ann->signInWithAuthCode(ann->gameService().serverAuthCode(),
                                [&](platform::CloudResult r) { signedIn = r.ok(); });
        runUntil([&] { return annAnswered(signedIn); }, 5);
        ASSERT_TRUE(signedIn.value_or(false));
        annUid = ann->currentUserId().value_or("");
        annWrites(annUid + "/GeneralData/name", "Ann");
        // Raw JSON needs its own quotes here, whereas annWrites() takes the plain string.
        writeRaw("GeneralData/name", "\"Bob\"");
    }
    // A frame of both games.
    bool annAnswered(const std::optional<bool>& answer) {
        ann->pump();
        return answer.has_value();
    }
    void annWrites(const std::string& path, const std::string& value) {
        std::optional<bool> done;
        ann->write(cloud::Database::Main, path, value, [&](platform::CloudResult r) { done = r.ok(); });
        runUntil([&] { return annAnswered(done); }, 5);
        ASSERT_TRUE(done.value_or(false));
    }
    std::string annInvite() {
        std::optional<std::string> link;
        // A failure becomes an empty string, which still ends the wait; callers have to check for
        // it.
        ann->buildShortLink(InviteLink::friendInvite(annUid, "Ann"),
                            [&](platform::CloudResult r, std::string s) { link = r.ok() ? s : ""; });
        // The comma operator pumps Ann first and then tests whether her answer has arrived.
        runUntil([&] { return ann->pump(), link.has_value(); }, 5);
        return link.value_or("");
    }
    // Returns raw JSON, so a stored string comes back with its quotes.
    std::string annReads(const std::string& path) {
        std::optional<std::string> raw;
        ann->read(cloud::Database::Main, path,
                  [&](platform::CloudResult, cloud::Snapshot s) { raw = s.rawJson(); });
        runUntil([&] { return ann->pump(), raw.has_value(); }, 5);
        return raw.value_or("");
    }
};

} // namespace paw::test
