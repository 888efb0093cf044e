#pragma once

#include "platform/cloud/EmbeddedCloud.hpp"

#include <string>

namespace paw::platform {

// The client of a pawcloud-server at `url` ("https://host[:port]", plain http on loopback only):
// the same requests, listeners and window tracker as the embedded core, on the same thread, with
// the server's change stream in place of the shared file's log.
class RemoteCloud final : public EmbeddedCloud {
public:
    RemoteCloud(Settings settings, const std::string& url);
};

} // namespace paw::platform
