/*
 * Keeps a player account in a file of the data folder and uses it for sign-in and leaderboard
 * requests. The constructor settles id, name and secret before any request goes out. Each request
 * then goes the same way: a job handed to cloud_ asks the core, and the outcome returns through
 * postResult to a callback that updates what the getters read or, for a score, just tells the
 * caller. The second argument of submitRequest takes a bare result, with no code or lines, to the
 * same callback.
 */
#include "platform/cloud/CoreGameService.hpp"

#include "cloud/Secrets.hpp"
#include "platform/cloud/CoreCloud.hpp"
#include "platform/cloud/OwnerFile.hpp"

#include <spdlog/spdlog.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace paw::platform {

namespace {
constexpr int kAccountIdLength = 20;
constexpr int kSecretLength = 40;
constexpr const char* kFallbackName = "Player";
} // namespace

std::string CoreGameService::desktopUserName() {
    // Tries the full name, the login name, then USER, and ends at a fixed name, so the result is
    // not empty. A comment field of "Pat,Room 4" gives "Pat"; one that starts with a comma gives
    // an empty full name and falls through to the login name.
    if (const passwd* pw = ::getpwuid(::getuid())) {
        // The full name is the first field of the comment, when there is one.
        std::string full = pw->pw_gecos ? pw->pw_gecos : "";
        full = full.substr(0, full.find(','));
        if (!full.empty()) return full;
        if (pw->pw_name && *pw->pw_name) return pw->pw_name;
    }
    const char* user = std::getenv("USER");
    return user && *user ? user : kFallbackName;
}

CoreGameService::CoreGameService(CoreCloud& cloud, const std::filesystem::path& dataFolder,
                                 const std::string& playerName)
    : cloud_(cloud) {
    const std::filesystem::path file = dataFolder / kAccountFile;
    // A missing file gives empty text, and parsing with exceptions off turns that or damaged text
    // into a value that is not an object. account_ then stays empty and a new one is made below.
    const cloud::Tree kept = cloud::Tree::parse(readOwnerFile(file).value_or(""), nullptr, false);
    if (kept.is_object()) account_ = {kept.value("id", ""), kept.value("name", ""), kept.value("secret", "")};
    // Id and secret are kept as a pair: if either is empty both are drawn anew, and the stored
    // name is dropped with them.
    const bool fresh = account_.id.empty() || account_.secret.empty();
    if (fresh) account_ = {cloud::randomToken(kAccountIdLength), "", cloud::randomToken(kSecretLength)};
    const std::string name = !playerName.empty()      ? playerName
                             : !account_.name.empty() ? account_.name
                                                      : desktopUserName();
    // An unchanged account is not written again. A different playerName renames the account but
    // keeps its id and secret.
    if (fresh || name != account_.name) {
        account_.name = name;
        writeOwnerFile(
            file,
            cloud::Tree{{"id", account_.id}, {"name", account_.name}, {"secret", account_.secret}}.dump());
    }
}

void CoreGameService::authenticate(std::function<void(bool)> done) {
    auto finish = [this, done](const CloudResult& r, const std::string& code) {
        // Both paths end here, so a failed attempt also clears the code of an earlier success.
        authenticated_ = r.ok();
        code_ = r.ok() ? code : std::string();
        if (done) done(r.ok());
    };
    cloud_.submitRequest(
        "authenticate", [finish](const CloudResult& r) { finish(r, {}); },
        [this, finish](cloud::CoreService& c) {
            // account_ is not written after the constructor, so the job can read it on whichever
            // thread runs it.
            auto issued = c.authCode(account_);
            const std::string code = issued.value.value_or("");
            cloud_.postResult([finish, code](const CloudResult& r) { finish(r, code); },
                              issued.ok() ? CloudResult{}
                                          : CloudResult{CloudOutcome::Failure, issued.failure.message});
        });
}

void CoreGameService::signOut() {
    authenticated_ = false;
    code_.clear();
}

void CoreGameService::reportScore(int board, std::int64_t score, std::function<void(bool)> done) {
    auto answer = [done](const CloudResult& r) {
        if (done) done(r.ok());
    };
    cloud_.submitRequest("reportScore", answer, [this, board, score, answer](cloud::CoreService& c) {
        auto kept = c.reportScore(account_, board, score);
        cloud_.postResult(answer, kept.ok() ? CloudResult{}
                                            : CloudResult{CloudOutcome::Failure, kept.failure.message});
    });
}

void CoreGameService::showLeaderboard(int board) {
    screen_.showing += 1;
    screen_.board = board;
    screen_.state = LeaderboardScreen::State::Reading;
    screen_.lines.clear();
    const int showing = screen_.showing;
    // A later showing wins over the answer of an earlier one.
    auto shown = [this, showing](const CloudResult& r, const std::vector<LeaderboardLine>& lines) {
        // Board 1 and then board 2 make showings 1 and 2; a late answer for the first finds
        // screen_.showing at 2 and changes nothing.
        if (showing != screen_.showing) return;
        screen_.state = r.ok() ? LeaderboardScreen::State::Shown : LeaderboardScreen::State::Failed;
        screen_.lines = r.ok() ? lines : std::vector<LeaderboardLine>{};
        spdlog::info("CoreGameService.showLeaderboard: board {} shows {} lines{}", screen_.board,
                     screen_.lines.size(), r.ok() ? "" : ", it could not be read");
    };
    cloud_.submitRequest(
        "bestScores", [shown](const CloudResult& r) { shown(r, {}); },
        [this, board, shown](cloud::CoreService& c) {
            const auto best = c.bestScores(account_, board, kLeaderboardLines);
            std::vector<LeaderboardLine> lines;
            if (best.ok())
                for (const cloud::ScoreLine& line : *best.value)
                    lines.push_back({line.name, line.score});
            cloud_.postResult([shown, lines](const CloudResult& r) { shown(r, lines); },
                              best.ok() ? CloudResult{}
                                        : CloudResult{CloudOutcome::Failure, best.failure.message});
        });
}

} // namespace paw::platform
