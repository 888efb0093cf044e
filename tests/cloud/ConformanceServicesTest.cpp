// Storage downloads, short links and remote values, as every backend must serve them.
#include "tests/cloud/CloudConformance.hpp"
#include "tests/cloud/FriendInvite.hpp"

#include "cloud/CloudCore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace paw::test {
namespace {

namespace fs = std::filesystem;
using platform::CloudOutcome;
using platform::CloudResult;

// Large enough that a download has to report its progress in several steps; the test below asks
// for more than two.
constexpr std::int64_t kThreeMegabytes = 3 * 1024 * 1024;

// What the admin does to the store, past any client.
template <class F> void asAdmin(CloudClients& clients, F&& f) {
    // Opens a store of its own for this one action and closes it on return. A failed assertion
    // leaves just this function: `f` is not run, but the calling test goes on.
    auto store = clients.adminStore();
    ASSERT_TRUE(store);
    // This core's clock stands at 0, so whatever `f` does happens at that time.
    cloud::CloudCore core(*store, [] { return std::int64_t{0}; });
    f(core);
}

class CloudServices : public CloudConformance {
protected:
    // Writes the object's bytes to a scratch file and has the backend store them. The scratch file
    // is the same on each call, so the returned path holds the bytes of the latest object.
    fs::path putObject(const std::string& objectPath, std::int64_t bytes) {
        const fs::path source = folder / "source.bin";
        {
            // The inner block closes the stream before the backend reads the file; otherwise the
            // last buffered bytes could be missing.
            std::ofstream out(source, std::ios::binary);
            // The low byte of i * 7 runs 0, 7, 14 and so on, and repeats after 256 bytes, so
            // neighbouring bytes differ and shifted content shows up in a comparison.
            for (std::int64_t i = 0; i < bytes; ++i)
                out.put(static_cast<char>(i * 7));
        }
        EXPECT_TRUE(clients.putObject(objectPath, source));
        return source;
    }
    // Reads the file as raw bytes. A file that cannot be opened reads as an empty string.
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_P(CloudServices, ADownloadReportsRisingProgressAndAppearsOnlyWhole) {
    const fs::path source = putObject("Sponsorship/sponsorshipA.png", kThreeMegabytes);
    auto& a = player("a");
    const fs::path target = folder / "a" / "sponsorshipA.png";
    std::vector<std::int64_t> seen;
    bool seenEarly = false;
    std::optional<CloudResult> done;
    a.download(
        "Sponsorship/sponsorshipA.png", "sponsorshipA.png",
        [&](std::int64_t bytes, std::int64_t total) {
            EXPECT_EQ(total, kThreeMegabytes);
            // Looked at in each report, the one at full size included, so the file may take its
            // final name only after the last report has been handled.
            seenEarly |= fs::exists(target);
            seen.push_back(bytes);
        },
        [&](CloudResult r) { done = r; });
    ASSERT_TRUE(clients.waitFor([&] { return done.has_value(); }));
    ASSERT_TRUE(done->ok()) << done->error;
    EXPECT_FALSE(seenEarly);
    ASSERT_GT(seen.size(), 2u);
    // Sorted and without equal neighbours means strictly rising: no report may repeat a byte
    // count.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()) &&
                std::adjacent_find(seen.begin(), seen.end()) == seen.end());
    EXPECT_EQ(seen.back(), kThreeMegabytes);
    EXPECT_EQ(contents(target), contents(source));
}

TEST_P(CloudServices, ACancelledOrRefusedDownloadLeavesNoFile) {
    putObject("Puzzle/POT.jpg", kThreeMegabytes);
    auto& a = player("a");
    std::optional<CloudResult> cancelled;
    platform::Cloud::DownloadId id = 0;
    // The handler reads `id` by reference. It runs while the test drains the queue, after
    // `download` has returned and the id has been assigned.
    id = a.download(
        "Puzzle/POT.jpg", "POT.jpg", [&](std::int64_t, std::int64_t) { a.cancelDownload(id); },
        [&](CloudResult r) { cancelled = r; });
    ASSERT_TRUE(clients.waitFor([&] { return cancelled.has_value(); }));
    EXPECT_EQ(cancelled->outcome, CloudOutcome::Cancelled);

    // In turn: an object that does not exist, a target outside the player's data folder, and an
    // object path that leaves the storage folder.
    for (const auto& [object, file] :
         std::vector<std::pair<std::string, std::string>>{{"Puzzle/missing.jpg", "missing.jpg"},
                                                          {"Puzzle/POT.jpg", "../outside.jpg"},
                                                          {"../cloud.db", "db"}}) {
        std::optional<CloudResult> r;
        a.download(object, file, {}, [&](CloudResult x) { r = x; });
        ASSERT_TRUE(clients.waitFor([&] { return r.has_value(); }));
        EXPECT_EQ(r->outcome, CloudOutcome::Failure) << object << " -> " << file;
    }
    // Lets leftover work finish first, so that a file written late would still be found below.
    clients.settle();
    for (const char* name : {"POT.jpg", "POT.jpg.download", "missing.jpg", "db"})
        EXPECT_FALSE(fs::exists(folder / "a" / name)) << name;
    // "../outside.jpg" seen from the data folder "a" would land here.
    EXPECT_FALSE(fs::exists(folder / "outside.jpg"));
}

// The name holds a two-byte letter, spaces and an ampersand, characters that a link's query has to
// escape, so an escaping step lost or doubled on the way would change the link.
TEST_P(CloudServices, AShortLinkArrivesAsItsLongLinkWithTheNameIntact) {
    auto& a = player("a");
    auto& b = player("b");
    // Links are made under the inviter's session.
    const std::string longLink = friendInviteLink(clients.signIn(a), "Zo\xc3\xab & Max");
    std::optional<std::pair<CloudResult, std::string>> built;
    a.buildShortLink(longLink, [&](CloudResult r, std::string s) { built.emplace(r, s); });
    ASSERT_TRUE(clients.waitFor([&] { return built.has_value(); }));
    ASSERT_TRUE(built->first.ok());
    const std::string& shortLink = built->second;
    const std::string prefix = std::string(platform::CoreCloud::kDefaultLinkDomain) + "/l/";
    // A short link is the domain, "/l/" and a code of fixed length. The size is checked first, so
    // the search below covers exactly the code.
    ASSERT_EQ(shortLink.size(), prefix.size() + cloud::CloudCore::kShortLinkLength) << shortLink;
    EXPECT_TRUE(shortLink.starts_with(prefix));
    EXPECT_TRUE(std::all_of(shortLink.begin() + static_cast<long>(prefix.size()), shortLink.end(),
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));

    // Received by the game itself, delivered by the admin before and after a handler is set.
    std::vector<std::string> received;
    b.receiveLink(shortLink);
    // The file in the client's data folder holds the id by which the admin addresses this
    // installation.
    const std::string installation = contents(folder / "b" / platform::CoreCloud::kInstallationFile);
    asAdmin(clients, [&](cloud::CloudCore& core) { core.deliverLink(installation, shortLink); });
    // Brings the first two links in while no handler is set, so the client has to hold them and
    // hand them over in order once there is one.
    clients.settle();
    b.onLinkReceived([&](const std::string& l) { received.push_back(l); });
    asAdmin(clients, [&](cloud::CloudCore& core) { core.deliverLink(installation, "https://other/?x=1"); });
    ASSERT_TRUE(clients.waitFor([&] { return received.size() == 3; }));
    // Three links have arrived by now; settling once more would bring out a duplicate as a fourth.
    clients.settle();
    // Both short links come out as the long one, while a link that is not a short link passes
    // unchanged.
    EXPECT_EQ(received, (std::vector<std::string>{longLink, longLink, "https://other/?x=1"}));
}

TEST_P(CloudServices, RemoteValuesAreTypedAndMissingKeysReadZero) {
    // Set before the client opens the store: two first openings of a new store file race.
    asAdmin(clients, [](cloud::CloudCore& core) {
        core.setRemoteValue("Ads", 2);
        core.setRemoteValue("CupGameSpeed", 1.5);
        core.setRemoteValue("PAD1", "one");
    });
    auto& a = player("a");
    // Remote values are read from what the client last fetched, so a value already set in the
    // store still reads as zero here.
    EXPECT_EQ(std::get<std::int64_t>(a.remoteValue("Ads")), 0);
    std::optional<CloudResult> fetched;
    a.fetchRemoteValues([&](CloudResult r) { fetched = r; });
    ASSERT_TRUE(clients.waitFor([&] { return fetched.has_value(); }));
    ASSERT_TRUE(fetched->ok());
    // `std::get` throws when another type is held, so these lines check the type as well as the
    // value: 1.5 must arrive as a double and 2 as an integer.
    EXPECT_EQ(std::get<std::int64_t>(a.remoteValue("Ads")), 2);
    EXPECT_EQ(std::get<double>(a.remoteValue("CupGameSpeed")), 1.5);
    EXPECT_EQ(std::get<std::string>(a.remoteValue("PAD1")), "one");
    EXPECT_EQ(std::get<std::int64_t>(a.remoteValue("FAD1")), 0);

    clients.online = false;
    // Without the reset the earlier result would end the wait at once.
    fetched.reset();
    a.fetchRemoteValues([&](CloudResult r) { fetched = r; });
    ASSERT_TRUE(clients.waitFor([&] { return fetched.has_value(); }));
    EXPECT_EQ(fetched->outcome, CloudOutcome::Failure);
    // A failed fetch leaves the values of the last good one in place.
    EXPECT_EQ(std::get<std::int64_t>(a.remoteValue("Ads")), 2);
}

// Each test runs once per backend, and the backend's name ends the test's name, so names must be
// unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(Backends, CloudServices,
                         ::testing::Values(embeddedBackend(), headlessBackend(), postgresBackend(),
                                           serverBackend()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace paw::test
