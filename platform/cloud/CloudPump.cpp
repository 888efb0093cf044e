/*
 * Pumps the cloud on each update; a null cloud is skipped.
 */
#include "platform/cloud/CloudPump.hpp"

#include "platform/cloud/Cloud.hpp"

namespace paw::platform {

void CloudPump::update() {
    if (Cloud* cloud = cloud_()) cloud->pump();
}

} // namespace paw::platform
