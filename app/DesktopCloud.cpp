/*
 * Gathers what a cloud needs from the game and the command line into one settings object, then
 * gives it to the client of the named server or, when none is named, to the embedded cloud.
 */
#include "app/DesktopCloud.hpp"

#include "game/cloud/GiftItems.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/SystemClock.hpp"
#include "platform/cloud/CloudFolder.hpp"
#include "platform/cloud/EmbeddedCloud.hpp"
#include "platform/cloud/RemoteCloud.hpp"

namespace paw::app {

std::unique_ptr<platform::CoreCloud> desktopCloud(HeadlessGame& game, const RunOptions& options) {
    platform::Device& device = game.device();
    platform::CoreCloud::Settings settings{
        .storeFolder = platform::cloudFolder(options.cloudDir),
        .dataFolder = device.folder.data(),
        .playerName = options.player,
        .post = game.postToMain(),
        .online =
            [&device] {
                // Asked anew on each call, so a later setOnline() counts. The device is held by
                // reference, so the game has to outlive the cloud.
                return device.info->internetReachability() != platform::InternetReachability::NotReachable;
            },
        // The real clock: the worker thread must not read the frame loop's.
        .deviceMilliseconds = [] { return platform::SystemClock().utcMilliseconds(); },
        .giftItems = giftItemIds()};
    if (options.cloudServer)
        return std::make_unique<platform::RemoteCloud>(std::move(settings), *options.cloudServer);
    return std::make_unique<platform::EmbeddedCloud>(std::move(settings));
}

} // namespace paw::app
