#pragma once

#include "app/HeadlessGame.hpp"
#include "app/RunOptions.hpp"
#include "platform/cloud/CoreCloud.hpp"

#include <memory>

namespace paw::app {

// The cloud of a game on this desktop, on its own thread: the core in the game over the shared
// store, or the client of the server that --cloud https://... names.
std::unique_ptr<platform::CoreCloud> desktopCloud(HeadlessGame& game, const RunOptions& options);

} // namespace paw::app
