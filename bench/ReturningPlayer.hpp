#pragma once

#include "app/HeadlessRunner.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <filesystem>
#include <functional>

namespace paw::bench {

// A seeded headless game on the data folder.
inline app::RunOptions headlessOptions(const std::filesystem::path& data) {
    app::RunOptions o;
    o.headless = true;
    o.dataDir = data;
    o.seed = 1;
    return o;
}

// A first launch on an empty folder that answers the age question and accepts the terms, so the
// next launch goes straight home; `prepare` writes what else the player has before it closes.
inline void answerTheGate(const std::filesystem::path& data,
                          const std::function<void(platform::Device&)>& prepare = {}) {
    app::HeadlessRunner first(headlessOptions(data), std::nullopt);
    platform::Device& device = platform::Device::instance();
    device.preferences->setInt("terms", 1);
    device.preferences->setInt("AgeSet", 30);
    device.preferences->save();
    if (prepare) prepare(device);
}

} // namespace paw::bench
