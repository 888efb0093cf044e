#include "platform/cloud/RemoteCloud.hpp"

#include "platform/cloud/RemoteCore.hpp"

namespace paw::platform {

namespace {
CoreCloud::Settings onServer(CoreCloud::Settings settings, const std::string& url) {
    // A refused address leaves no backend: the start-up check answers Unavailable.
    settings.openService = [url]() -> std::unique_ptr<cloud::CoreService> {
        return RemoteCore::connect(url);
    };
    return settings;
}
} // namespace

RemoteCloud::RemoteCloud(Settings settings, const std::string& url)
    : EmbeddedCloud(onServer(std::move(settings), url)) {}

} // namespace paw::platform
