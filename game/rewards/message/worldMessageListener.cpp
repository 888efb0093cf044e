/*
 * Polls the cloud hub's message status while enabled and switches itself off once the answer has
 * been dealt with.
 */
#include "game/rewards/message/worldMessageListener.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/cloud/CloudGet.hpp"

namespace paw {

void worldMessageListener::lateUpdate() {
    switch (CloudGet::messageStatus) {
    case CloudGet::MessageCodes::stored:
        // Taken back at once, or every frame of the delay would schedule the envelope again; the
        // component stays enabled until the delayed call.
        CloudGet::messageStatus = CloudGet::MessageCodes::none;
        invoke("showEnvelope", envelopeDelay, [this] {
            if (envelopeShow) envelopeShow->setActive(true);
            setEnabled(false);
        });
        break;
    case CloudGet::MessageCodes::missing:
    case CloudGet::MessageCodes::notNewer:
        setEnabled(false);
        break;
    default:
        break;
    }
}

} // namespace paw
