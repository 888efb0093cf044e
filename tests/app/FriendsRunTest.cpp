/*
 * Plays the same meeting of two players twice, with a folder as their common cloud and with a
 * server on a fresh database.
 */
#include "tests/app/FriendsRun.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace paw::test {
namespace {

TEST(FriendsRun, AnInviteSharedByOnePlayerAndAcceptedByAnotherMakesThemFriendsOnOneStore) {
    TempFolder temp;
    twoPlayersBecomeFriends(temp, (temp / "cloud").string());
}

TEST(FriendsRunServer, AnInviteSharedByOnePlayerAndAcceptedByAnotherMakesThemFriendsThroughAServer) {
    TempFolder temp;
    ServerProcess server{PgCluster::shared().createDatabase(), temp / "server"};
    // Stops before the walks if the server has no port, since both players would be sent to its
    // address.
    ASSERT_GT(server.port(), 0);
    twoPlayersBecomeFriends(temp, server.url());
}

} // namespace
} // namespace paw::test
