#include "platform/cloud/CloudPump.hpp"

#include "platform/cloud/Cloud.hpp"
#include "platform/cloud/MainThreadQueue.hpp"

namespace paw::platform {

void CloudPump::update() {
    if (Cloud* cloud = cloud_()) cloud->pump();
    queue_.drain();
}

} // namespace paw::platform
