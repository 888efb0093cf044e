#include "game/cloud/links/dynamicLinkListener.hpp"

#include "game/cloud/CloudGet.hpp"

namespace paw {

void dynamicLinkListener::lateUpdate() {
    using Status = CloudGet::LinkStatus;
    const int status = CloudGet::deepLinkStatus;
    engine::Ref<engine::GameObject>* shown = nullptr;
    if (status == Status::cancelled || status == Status::failed)
        shown = &onFailed;
    else if (status == Status::ready)
        shown = &onSuccess;
    if (!shown) return;
    // The status stays: the invite window resets it when it has handled the link.
    if (*shown) (*shown)->setActive(true);
    setEnabled(false);
}

} // namespace paw
